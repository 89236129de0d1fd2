/*
 * Plays a tween, or a tree of them, by seeking to a point in time. Advance adds up the elapsed
 * seconds, Seek divides them into cycles, and ShowCycleAt applies the property and seeks the
 * members, each with its own start subtracted. Callbacks can end the track, its owner or its
 * target, so playable() is asked again after them. A member finishes without ending its lifetime,
 * which lets Rewind prepare it for the sequence's next loop.
 */
#include "engine/Time/TweenTrack.h"

#include "engine/Core/Guarded.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace quillrun {
namespace {

/// Lets a tween end on the frame that its duration names, whichever way the floats were rounded.
constexpr double Slack = 1e-5;

/// Calls a copy, since the callback may replace itself.
void Call(const Action& action) {
    if (action)
        Guarded(Action(action));
}

} // namespace

TweenTrack::TweenTrack(Lifetime owner, Lifetime target, float duration, TweenProperty property)
    : _owner(owner), _target(target), _duration(std::max(duration, 0.0f)), _property(std::move(property)) {}

float TweenTrack::totalDuration() const {
    if (settings.loops == Tween::Forever && _duration > 0)
        return std::numeric_limits<float>::infinity();
    // A delay of 0.5, a length of 2 and 3 loops give 6.5. An endless track without length comes to
    // its delay alone.
    return settings.delay + _duration * static_cast<float>(settings.loops);
}

void TweenTrack::AddMember(float at, std::unique_ptr<TweenTrack> member) {
    if (!member)
        return;
    // An endless member would make the sequence's own length infinite, so it plays once.
    if (member->settings.loops == Tween::Forever)
        member->settings.loops = 1;
    member->_sequence = this;
    _duration = std::max(_duration, at + member->totalDuration());
    // Behind members with the same start, so that those play in the order in which they were
    // added.
    const auto place = std::ranges::upper_bound(_members, at, {}, &Member::at);
    _members.insert(place, {at, std::move(member)});
}

void TweenTrack::Advance(float seconds) {
    if (!active())
        EndLifetime();
    else if (!paused)
        Seek(_elapsed += seconds, Ease::OutQuad);
}

void TweenTrack::Kill(KillMode mode) {
    // An endless tween has no end to jump to and is abandoned in either mode.
    if (mode == KillMode::Complete && settings.loops != Tween::Forever)
        Seek(totalDuration(), Ease::OutQuad);
    EndLifetime();
}

void TweenTrack::Seek(double time, Ease inheritedEase) {
    time -= settings.delay;
    if (time < -Slack || !playable())
        return;
    if (!_begun)
        Begin();

    // A sequence hands its easing down through here to members that have none.
    const Ease ease = settings.ease.value_or(inheritedEase);
    const auto cycleTime = [&] { return time - _cycle * double{_duration}; };
    const auto cycleIsOver = [&] { return cycleTime() >= _duration - Slack; };
    // Catches up on cycles that passed since the last seek. With length 1, 3 loops and time 2.5,
    // cycles 0 and 1 are shown at their ends and the third is then shown at 0.5. The last cycle is
    // left to Finish; Forever, being -1, never matches the count. A cycle without length would use
    // up no time, hence the check.
    while (playable() && cycleIsOver() && _duration > 0 && _cycle + 1 != settings.loops) {
        ShowCycleAt(_duration, ease);
        ++_cycle;
        // Last member first: where several drive the same property, the earliest one's start value
        // is what remains.
        for (Member& member : _members | std::views::reverse)
            member.track->Rewind();
    }
    const bool over = cycleIsOver();
    ShowCycleAt(over ? _duration : cycleTime(), ease);
    if (playable())
        Call(settings.onUpdate);
    if (over && playable())
        Finish();
}

void TweenTrack::Begin() {
    _begun = true;
    Call(settings.onStart);
    if (_property.begin && playable())
        Guarded(_property.begin);
}

void TweenTrack::ShowCycleAt(double time, Ease ease) {
    if (_property.apply && playable()) {
        const float share = _duration > 0 ? static_cast<float>(time / _duration) : 1;
        // In the second cycle, a share of 0.25 becomes 0.75 before it is eased.
        const bool backwards = settings.loopMode == LoopMode::Yoyo && _cycle % 2 == 1;
        Guarded([&] { _property.apply(Evaluate(ease, backwards ? 1 - share : share)); });
    }
    for (std::size_t i = 0; i < _members.size(); ++i)
        _members[i].track->Seek(time - _members[i].at, ease);
}

void TweenTrack::Finish() {
    _finished = true;
    // A member may be played again by its sequence's next loop.
    if (!_sequence)
        EndLifetime();
    Call(settings.onComplete);
}

void TweenTrack::Rewind() {
    // Cleared first, because playable() is false for a finished track and nothing would be applied
    // below. _begun stays set, so later loops neither call onStart nor read the start value again.
    _finished = false;
    _cycle = 0;
    for (Member& member : _members | std::views::reverse)
        member.track->Rewind();
    if (_begun && _property.apply && playable())
        Guarded([&] { _property.apply(0); });
}

} // namespace quillrun
