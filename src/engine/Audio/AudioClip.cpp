/*
 * Looks clips up by name in a catalogue that is read from the sounds folder once, when the first
 * non-empty name is asked for. A clip is just a pointer into that static map, so equal names give
 * equal pointers. JSON goes through the same lookup, so a stored name that is no longer shipped
 * reads as none.
 */
#include "engine/Audio/AudioClip.h"

#include "engine/Audio/SoundFile.h"
#include "engine/Core/Console.h"
#include "engine/Storage/InstalledResourceFolder.h"
#include "engine/Storage/JsonValue.h"

namespace quillrun {

AudioClip AudioClip::Named(std::string_view name) {
    if (name.empty())
        return {};
    static const auto shipped = ReadShipped();
    if (const auto found = shipped.find(name); found != shipped.end())
        return AudioClip(found->second);
    Console::Error(fmt::format("Missing or broken audio clip \"{}\"", name));
    return {};
}

AudioClip::Catalogue AudioClip::ReadShipped() {
    const std::filesystem::path folder = InstalledResourceFolder() / "sounds";
    Catalogue catalogue;
    std::error_code noFolder;
    // With the error code, a missing folder gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
        if (const auto samples = SoundFile::CountSamples(entry.path())) {
            // sounds/run/jump.wav becomes "run/jump", with forward slashes on every platform.
            const std::string name =
                entry.path().lexically_relative(folder).replace_extension().generic_string();
            catalogue[name] = {name, entry.path().string(),
                               static_cast<float>(*samples) / SoundFile::SampleRate};
        }
    }
    return catalogue;
}

const AudioClip::Facts& AudioClip::facts() const {
    static const Facts none;
    return _facts ? *_facts : none;
}

void ReadJson(const JsonValue& json, AudioClip& clip) {
    clip = json.isNull() ? AudioClip() : AudioClip::Named(json.AsString());
}

JsonValue WriteJson(const AudioClip& clip) {
    return clip.name();
}

} // namespace quillrun
