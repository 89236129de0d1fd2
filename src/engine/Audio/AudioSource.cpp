/*
 * Keeps a booked position and the time of booking, and derives the present position from these,
 * the clock and the pitch. A setter that would disturb this sum calls Settle first, then hands the
 * device the new settings. Nothing happens at the moment a clip runs out: the state stays Playing
 * until a later call notices.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Device/Platform.h"
#include "engine/Engine.h"

namespace quillrun {
namespace {

constexpr float LowestPitch = 0.01f;

struct VoiceCounter {
    AudioDevice::Voice next = 0;
};

AudioDevice& Device() {
    return Engine::current().platform().audio();
}

} // namespace

AudioSource::AudioSource() : _voice(Engine::Local<VoiceCounter>().next++) {}

void AudioSource::setClip(const AudioClip& clip) {
    Stop();
    _clip = clip;
}

void AudioSource::setVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, VoiceSettings::MaxGain);
    Adjust();
}

void AudioSource::setPitch(float pitch) {
    // Books the time so far at the old pitch. After 2 s at pitch 1, a change to 2 would otherwise
    // jump from 2 to 4.
    Settle();
    _pitch = std::max(pitch, LowestPitch);
    Adjust();
}

void AudioSource::setLoop(bool loop) {
    // After 5 s of a looping 2 s clip at pitch 1, this books 1, so the last second still plays
    // once the loop is off; with 5 the clip would count as finished.
    Settle();
    _loop = loop;
    Adjust();
}

void AudioSource::setMute(bool mute) {
    _mute = mute;
    Adjust();
}

float AudioSource::position() const {
    if (_state != State::Playing)
        return _settledPosition;
    return isPlaying() ? static_cast<float>(std::fmod(Travelled(), _clip.length())) : 0;
}

void AudioSource::setPosition(float seconds) {
    Settle();
    _settledPosition = std::clamp(seconds, 0.0f, _clip.length());
    if (_state == State::Playing)
        Start();
}

bool AudioSource::isPlaying() const {
    return _state == State::Playing && (_loop || Travelled() < _clip.length());
}

void AudioSource::Play() {
    // Also true of a clip that has run out, which Stop rewinds.
    if (_state == State::Playing)
        Stop();
    if (_clip && live())
        Start();
}

void AudioSource::Stop() {
    if (std::exchange(_state, State::Stopped) == State::Playing)
        Device().Stop(_voice);
    _settledPosition = 0;
}

void AudioSource::Pause() {
    if (!isPlaying())
        return;
    // Must come before the state changes, since position() follows the clock only while Playing.
    Settle();
    _state = State::Paused;
    Device().Stop(_voice);
}

void AudioSource::Resume() {
    if (_state == State::Paused)
        Start();
}

double AudioSource::Travelled() const {
    return _settledPosition + (Time::unscaledNow() - _settledAt) * _pitch;
}

void AudioSource::Settle() {
    if (_state == State::Playing && !isPlaying())
        Stop();
    // position() still needs the old _settledAt, so that is renewed last.
    _settledPosition = position();
    _settledAt = Time::unscaledNow();
}

void AudioSource::Start() {
    _state = State::Playing;
    _settledAt = Time::unscaledNow();
    Device().Play(_voice, _clip, _settledPosition, settings());
}

void AudioSource::Adjust() {
    if (_state == State::Playing)
        Device().Adjust(_voice, settings());
}

} // namespace quillrun
