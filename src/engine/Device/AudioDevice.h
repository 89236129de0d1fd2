#pragma once

namespace quillrun {

class AudioClip;

/// How one voice sounds. Gain goes from 0 to MaxGain; pitch is a factor of the speed.
struct VoiceSettings {
    static constexpr float MaxGain = 2;

    float gain = 1;
    float pitch = 1;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// The loudspeaker. It only obeys and is never asked anything: what plays, and how far it has come, is kept
/// by AudioSource, so the game runs the same with any device or with none.
class AudioDevice {
public:
    /// Chosen by the caller. A voice plays one clip at a time.
    using Voice = int;

    virtual ~AudioDevice() = default;

    /// Starts a clip `position` seconds in, in place of whatever the voice was playing.
    virtual void Play(Voice voice, const AudioClip& clip, float position, const VoiceSettings& settings) = 0;
    virtual void Adjust(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
};

} // namespace quillrun
