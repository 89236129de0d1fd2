#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace quillrun {

/// A baked sound, or none. It is cheap to copy and holds no samples: the sound device loads those when the
/// clip is played. In JSON a clip is its name.
class AudioClip {
public:
    AudioClip() = default;

    /// The clip with a name such as "run/jump". The empty name gives none; so does the name of a missing or
    /// broken clip, with an error in the log the first time.
    static AudioClip Named(std::string_view name);
    /// The clip in a baked file, or none.
    static AudioClip FromFile(std::string_view name, const std::filesystem::path& file);

    explicit operator bool() const { return _facts != nullptr; }
    /// Empty for none.
    const std::string& name() const { return facts().name; }
    /// In seconds; 0 for none.
    float length() const { return facts().length; }
    const std::filesystem::path& file() const { return facts().file; }

    bool operator==(const AudioClip& other) const { return name() == other.name(); }

private:
    struct Facts {
        std::string name;
        std::filesystem::path file;
        float length = 0;
    };

    const Facts& facts() const;

    std::shared_ptr<const Facts> _facts;
};

} // namespace quillrun
