#pragma once

#include "helpers/Feedbacks/ISoundController.h"
#include "helpers/Singleton/QvSingleton.h"

namespace quillrun {

class AudioSource;

/// Plays the sound effects over a fixed pool of sources. When all are busy a new sound cuts off one that does
/// not loop; before Initialize, and when all loop, it is dropped.
class SoundController final : public QvSingleton<SoundController>, public ISoundController {
public:
    static constexpr int SourcesCount = 24;

    void Initialize(bool mute, float masterVolume = 1);
    void Mute(bool mute);
    /// A sound that is playing keeps its volume until it is next played or updated.
    void SetMasterVolume(float masterVolume) { _masterVolume = masterVolume; }

    void PlayAudioClip(const AudioClip& aClip, float volume = 1, float pitch = 1, bool loop = false) override;
    void StopAudioClip(const AudioClip& aClip) override;
    void UpdateAudioClipVolume(const AudioClip& aClip, float volume) override;

    void PauseAllSounds();
    void ResumeAllSounds();
    void StopAllSounds();

private:
    AudioSource* FindPlaying(const AudioClip& clip) const;
    AudioSource* TakeSource();

    bool _mute = false;
    float _masterVolume = 1;
    /// Where the next search starts, so that successive sounds rotate through the pool.
    std::size_t _audioSourceIndex = 0;
    std::vector<Ref<AudioSource>> _audioSources;
    std::vector<Ref<AudioSource>> _audioSourcesPaused;
};

} // namespace quillrun
