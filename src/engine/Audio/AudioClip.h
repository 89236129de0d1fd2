#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quillrun {

class JsonValue;

/// A baked sound, or none. It is cheap to copy and holds no samples: the sound device loads those when the
/// clip is played. Names are unique, so equal clips have equal names. In JSON a clip is its name.
class AudioClip {
public:
    AudioClip() = default;

    /// The clip with a name such as "run/jump". The empty name gives none; so does the name of a missing or
    /// broken clip, with an error in the log.
    static AudioClip Named(std::string_view name);

    explicit operator bool() const { return _facts != nullptr; }
    /// Empty for none.
    const std::string& name() const { return facts().name; }
    /// In seconds; 0 for none.
    float length() const { return facts().length; }
    const std::string& file() const { return facts().file; }

    bool operator==(const AudioClip&) const = default;

private:
    struct Facts {
        std::string name;
        std::string file;
        float length = 0;
    };

    using Catalogue = std::map<std::string, Facts, std::less<>>;

    explicit AudioClip(const Facts& facts) : _facts(&facts) {}
    static Catalogue ReadShipped();
    const Facts& facts() const;

    const Facts* _facts = nullptr;
};

void ReadJson(const JsonValue& json, AudioClip& clip);
JsonValue WriteJson(const AudioClip& clip);

} // namespace quillrun
