/*
 * Plays sound effects through a pool of audio sources that Initialize fills and nothing shrinks.
 * PlayAudioClip either adjusts a loop that is already sounding or takes a source from the rotating
 * search in TakeSource. Stopping and volume updates find their source by its clip. A pause records
 * which sources it silenced, so that resuming touches just those.
 */
#include "helpers/Feedbacks/SoundController.h"

#include "engine/Audio/AudioSource.h"

namespace quillrun {
namespace {

void Release(AudioSource& source) {
    source.Stop();
    source.setLoop(false);
}

} // namespace

void SoundController::Initialize(bool mute, float masterVolume) {
    _masterVolume = masterVolume;
    _audioSourcesPaused.reserve(SourcesCount);
    // Calling this again adds no sources, as the pool is already full.
    while (_audioSources.size() < SourcesCount)
        _audioSources.emplace_back(node().Add<AudioSource>());
    Mute(mute);
}

void SoundController::Mute(bool mute) {
    _mute = mute;
    for (const Ref<AudioSource>& source : _audioSources)
        source->setMute(_mute);
}

void SoundController::PlayAudioClip(const AudioClip& aClip, float volume, float pitch, bool loop) {
    if (!aClip)
        return;
    // Only loops are looked up. A sound played once gets a source of its own, so repeats of it can
    // overlap.
    AudioSource* const sounding = loop ? FindPlaying(aClip) : nullptr;
    AudioSource* const source = sounding ? sounding : TakeSource();
    if (!source)
        return;
    if (!sounding)
        source->setClip(aClip);
    source->setVolume(_masterVolume * volume);
    source->setPitch(pitch);
    source->setLoop(loop);
    // Starting a loop that is already sounding would make it jump back to its beginning.
    if (!sounding)
        source->Play();
}

void SoundController::StopAudioClip(const AudioClip& aClip) {
    if (AudioSource* source = FindPlaying(aClip))
        Release(*source);
}

void SoundController::UpdateAudioClipVolume(const AudioClip& aClip, float volume) {
    if (AudioSource* source = FindPlaying(aClip))
        source->setVolume(_masterVolume * volume);
}

void SoundController::PauseAllSounds() {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (source->isPlaying()) {
            source->Pause();
            _audioSourcesPaused.push_back(source);
        }
    }
}

void SoundController::ResumeAllSounds() {
    for (const Ref<AudioSource>& source : _audioSourcesPaused)
        source->Resume();
    _audioSourcesPaused.clear();
}

void SoundController::StopAllSounds() {
    for (const Ref<AudioSource>& source : _audioSources)
        Release(*source);
    // Otherwise a later ResumeAllSounds would try to resume sources that have been stopped.
    _audioSourcesPaused.clear();
}

AudioSource* SoundController::FindPlaying(const AudioClip& clip) const {
    for (const Ref<AudioSource>& source : _audioSources)
        if (source->clip() == clip && source->isPlaying())
            return source.get();
    return nullptr;
}

AudioSource* SoundController::TakeSource() {
    // The first pass looks for a source that is not playing, the second settles for one that does
    // not loop. With an empty pool the inner loop never runs, so there is no division by zero.
    for (const auto isBusy : {&AudioSource::isPlaying, &AudioSource::loop}) {
        for (std::size_t probe = 0; probe < _audioSources.size(); ++probe) {
            const std::size_t index = (_audioSourceIndex + probe) % _audioSources.size();
            if (!std::invoke(isBusy, *_audioSources[index])) {
                // This may equal the pool's size; the remainder above brings it back, so after
                // source 23 the search starts at (24 + 0) % 24 = 0.
                _audioSourceIndex = index + 1;
                return _audioSources[index].get();
            }
        }
    }
    return nullptr;
}

} // namespace quillrun
