#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Device/AudioDevice.h"
#include "engine/Scene/Component.h"

namespace quillrun {

/// Plays one clip at a time. How far it has come follows from the engine's unscaled time, never from the
/// sound device, so a run is the same with and without one. It stops when it is disabled.
class AudioSource final : public Component {
public:
    AudioSource();

    const AudioClip& clip() const { return _clip; }
    /// Stops the source.
    void setClip(const AudioClip& clip);

    float volume() const { return _volume; }
    /// Held between 0 and 2.
    void setVolume(float volume);
    float pitch() const { return _pitch; }
    void setPitch(float pitch);
    bool loop() const { return _loop; }
    void setLoop(bool loop);
    bool mute() const { return _mute; }
    /// A muted source plays on in silence.
    void setMute(bool mute);

    /// Seconds into the clip.
    float position() const;
    /// On a source that is not playing, this is where it will start.
    void setPosition(float seconds);

    /// False while paused, and once a clip that does not loop has run out.
    bool isPlaying() const;
    /// Starts from the position, or from the beginning when the source is already playing.
    void Play();
    /// Also rewinds.
    void Stop();
    void Pause();
    /// Does nothing unless the source is paused.
    void Resume();

protected:
    void WhenDisabled() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    double Travelled() const;
    /// Books the time played so far, before a change to what the position is worked out from.
    void Settle();
    void Start();
    void Adjust();
    VoiceSettings settings() const { return {_mute ? 0 : _volume, _pitch, _loop}; }

    AudioDevice::Voice _voice;
    AudioClip _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    State _state = State::Stopped;
    float _settledPosition = 0;
    double _settledAt = 0;
};

} // namespace quillrun
