/*
 * Puts chainable calls over a track: settings are written straight into it, and each such call
 * returns the same handle. Members are first made as tweens of their own; Insert, through which
 * the other adding calls go, then moves their tracks out of the engine's list into the sequence.
 * Intervals and callbacks are timers added in the same way.
 */
#include "engine/Time/Tween.h"

#include "engine/Engine.h"
#include "engine/Time/TweenTrack.h"
#include "engine/Time/Tweens.h"

namespace quillrun {

Tween Tween::Eased(Ease ease) const {
    if (_track)
        _track->settings.ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (_track)
        _track->settings.delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::Loops(int count, LoopMode mode) const {
    if (_track) {
        // A count of -3 becomes Forever, and 0 becomes 1.
        _track->settings.loops = count < 0 ? Forever : std::max(count, 1);
        _track->settings.loopMode = mode;
    }
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (_track)
        _track->settings.onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (_track)
        _track->settings.onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (_track)
        _track->settings.onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(Tween member) const {
    // BeginAppend notes the sequence's end before the member lengthens it. After appending 0.2 s
    // and then 0.3 s, that place is 0.2, where a following Join starts as well.
    return _track ? Insert(_track->BeginAppend(), member) : *this;
}

Tween Tween::Join(Tween member) const {
    return _track ? Insert(_track->lastAppendTime(), member) : *this;
}

Tween Tween::Insert(float at, Tween member) const {
    // Once released, the track is advanced by its sequence alone. Release answers null for a track
    // that the list does not hold, such as one already in a sequence, and AddMember ignores that.
    if (_track && member._track)
        _track->AddMember(at, Engine::Local<Tweens>().Release(*member._track));
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(Tweens::Timer(_track.lifetime(), seconds));
}

Tween Tween::AppendCallback(Action action) const {
    // A timer of no length completes as soon as the sequence reaches it, which runs the action.
    return Append(Tweens::Timer(_track.lifetime(), 0).OnComplete(std::move(action)));
}

Tween Tween::InsertCallback(float at, Action action) const {
    return Insert(at, Tweens::Timer(_track.lifetime(), 0).OnComplete(std::move(action)));
}

bool Tween::active() const {
    return _track && _track->active();
}

bool Tween::playing() const {
    return active() && !_track->paused;
}

float Tween::duration() const {
    return _track ? _track->totalDuration() : 0;
}

void Tween::Pause() const {
    if (_track)
        _track->paused = true;
}

void Tween::Play() const {
    if (_track)
        _track->paused = false;
}

void Tween::Kill(KillMode mode) const {
    if (_track)
        _track->Kill(mode);
}

} // namespace quillrun
