/*
 * Drives a single looping audio source whose volume is moved by tweens. Initialize creates the
 * source, silent, and the other methods check for it first. Fades go through FadeTo, which drops
 * the running tween so that two never pull at the same volume.
 */
#include "helpers/Feedbacks/MusicController.h"

#include "engine/Audio/AudioSource.h"

namespace quillrun {

void MusicController::Initialize(bool mute, float masterVolume) {
    _masterVolume = masterVolume;
    // A repeated call keeps the source and its track, and only takes over the new volume and mute.
    if (!_aSource) {
        _aSource = node().Add<AudioSource>();
        _aSource->setLoop(true);
        _aSource->setVolume(0);
    }
    Mute(mute);
}

void MusicController::Mute(bool mute) {
    _mute = mute;
    if (_aSource)
        _aSource->setMute(_mute);
}

void MusicController::SetMasterVolume(float masterVolume) {
    _masterVolume = masterVolume;
    if (!_aSource)
        return;
    // The fade must end before the volume is set, or it would go on and overwrite it.
    KillTweensOf(_aSource, KillMode::Complete);
    _aSource->setVolume(masterVolume);
}

void MusicController::FadeAudioClipIn(const AudioClip& aClip, float time, float playbackShift) {
    if (!_aSource)
        return;
    if (aClip != _aSource->clip()) {
        _aSource->setClip(aClip);
        _aSource->setVolume(0);
        // The shift wraps round the track: 130 seconds into a track of 60 starts at 10.
        if (aClip && playbackShift > 0)
            _aSource->setPosition(std::fmod(playbackShift, aClip.length()));
    }
    if (!_aSource->isPlaying())
        _aSource->Play();
    // A new track rises from the 0 set above, the present one from wherever its volume stands.
    FadeTo(_masterVolume, time);
}

void MusicController::FadeMusicOut(float time) {
    if (_aSource && _aSource->isPlaying())
        FadeTo(0, time);
}

void MusicController::StopMusic() {
    if (!_aSource)
        return;
    KillTweensOf(_aSource, KillMode::Complete);
    _aSource->Stop();
}

float MusicController::musicPlaybackShift() const {
    return _aSource ? _aSource->position() : 0;
}

void MusicController::FadeTo(float volume, float time) {
    KillTweensOf(_aSource);
    Animate(_aSource).To(&AudioSource::volume, &AudioSource::setVolume, volume, time);
}

} // namespace quillrun
