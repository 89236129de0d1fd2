#pragma once

#include "engine/Audio/AudioClip.h"
#include "helpers/Singleton/QvSingleton.h"

namespace quillrun {

class AudioSource;

/// Plays one looping track, with fades. Before Initialize it does nothing.
class MusicController final : public QvSingleton<MusicController> {
public:
    void Initialize(bool mute, float masterVolume = 1);
    void Mute(bool mute);
    void SetMasterVolume(float masterVolume);

    /// A new track starts `playbackShift` seconds in; the present one only has its volume brought back up.
    void FadeAudioClipIn(const AudioClip& aClip, float time, float playbackShift = 0);
    /// The track plays on in silence.
    void FadeMusicOut(float time);
    void StopMusic();

    /// Seconds into the track, for a later FadeAudioClipIn to go on from.
    float musicPlaybackShift() const;

private:
    void FadeTo(float volume, float time);

    bool _mute = false;
    float _masterVolume = 1;
    Ref<AudioSource> _aSource;
};

} // namespace quillrun
