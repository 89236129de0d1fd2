#pragma once

#include "engine/Device/AudioDevice.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

/// A loudspeaker that makes no sound and remembers what it was told to play.
class RecordedAudio final : public AudioDevice {
public:
    struct Sound {
        std::string clip;
        float position = 0;
        VoiceSettings settings;
    };

    void Play(Voice voice, const AudioClip& clip, float position, const VoiceSettings& settings) override;
    void Adjust(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override { _voices.erase(voice); }

    /// Every start since the last Clear, oldest first, as it began. A resumed sound starts again.
    const std::vector<Sound>& played() const { return _played; }
    int CountPlayed(std::string_view clip) const;
    void Clear() { _played.clear(); }
    /// Whether starts are kept for `played`. A long run turns it off, so that the record does not grow
    /// with the hours.
    void setKeepsHistory(bool keeps) {
        _keepsHistory = keeps;
        _played = {};
    }

    /// The voices that were started and not stopped, as last adjusted. One that ran to its end stays listed.
    const std::map<Voice, Sound>& voices() const { return _voices; }

private:
    std::vector<Sound> _played;
    std::map<Voice, Sound> _voices;
    bool _keepsHistory = true;
};

} // namespace quillrun
