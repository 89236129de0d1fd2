/*
 * Mirrors what each voice was last told to play and, while history is kept, logs each start.
 */
#include "platform/Headless/RecordedAudio.h"

#include "engine/Audio/AudioClip.h"

namespace quillrun {

void RecordedAudio::Play(Voice voice, const AudioClip& clip, float position, const VoiceSettings& settings) {
    // A voice that is played again loses its earlier entry. The log gets a copy, which a later
    // Adjust leaves as it began.
    Sound& sound = _voices[voice] = Sound{clip.name(), position, settings};
    if (_keepsHistory)
        _played.push_back(sound);
}

void RecordedAudio::Adjust(Voice voice, const VoiceSettings& settings) {
    if (const auto found = _voices.find(voice); found != _voices.end())
        found->second.settings = settings;
}

int RecordedAudio::CountPlayed(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(_played, clip, &Sound::clip));
}

} // namespace quillrun
