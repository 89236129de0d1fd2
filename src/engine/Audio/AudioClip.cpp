#include "engine/Audio/AudioClip.h"

#include "engine/Audio/SoundFile.h"

namespace quillrun {

AudioClip AudioClip::FromFile(std::string_view name, const std::filesystem::path& file) {
    AudioClip clip;
    if (const auto samples = SoundFile::CountSamples(file))
        clip._facts = std::make_shared<const Facts>(
            Facts{std::string(name), file, static_cast<float>(*samples) / SoundFile::SampleRate});
    return clip;
}

const AudioClip::Facts& AudioClip::facts() const {
    static const Facts None;
    return _facts ? *_facts : None;
}

} // namespace quillrun
