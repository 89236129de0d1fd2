#pragma once

#include "engine/Audio/AudioClip.h"
#include "platform/Desktop/Mixer.h"

#include <functional>
#include <future>

namespace quillrun {

/// The desktop's loudspeaker. The device is opened on another thread, so that a slow sound server holds up no
/// frame. Until it is open, and for good when there is none, the game plays on in silence; loops that were
/// started meanwhile begin once it is.
class DesktopAudio final : public AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<Mixer>()>;

    explicit DesktopAudio(Opener open = Mixer::OpenSpeakers);

    void Play(Voice voice, const AudioClip& clip, float position, const VoiceSettings& settings) override;
    void Adjust(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;

    /// Takes the device into use if it has opened. Called every frame.
    void Update();
    bool opening() const { return _opening.valid(); }
    /// Silent and idle while the window has no focus.
    void SetSuspended(bool suspended);

private:
    struct Request {
        AudioClip clip;
        float position = 0;
        VoiceSettings settings;
    };

    void AdoptMixer();

    std::future<std::unique_ptr<Mixer>> _opening;
    std::unique_ptr<Mixer> _mixer;
    std::map<Voice, Request> _waiting;
};

} // namespace quillrun
