/*
 * Holds the tracks that play by themselves and advances them. Callbacks may start, kill or release
 * tweens in the middle of a pass, so passes go by index up to the count at their beginning, and a
 * released track leaves a null slot that Advance removes afterwards. Killing and pausing reach the
 * tracks in this list; a sequence's members have left it and follow their sequence.
 */
#include "engine/Time/Tweens.h"

#include "engine/Engine.h"
#include "engine/Time/TweenTrack.h"

#include <ranges>

namespace quillrun {

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

template <class Visit>
void Tweens::ForEachActive(Visit visit) {
    const auto& tracks = Engine::Local<Tweens>()._tracks;
    for (std::size_t i = 0, count = tracks.size(); i < count; ++i)
        if (tracks[i] && tracks[i]->active())
            visit(*tracks[i]);
}

Tween Tweens::Start(Lifetime owner, Lifetime target, float seconds, Action begin,
                    std::function<void(float)> apply) {
    auto track = std::make_unique<TweenTrack>(owner, target, seconds,
                                              TweenProperty{std::move(begin), std::move(apply)});
    // The handle refers to the track, which stays where it is when the list of pointers grows.
    return Tween(*Engine::Local<Tweens>()._tracks.emplace_back(std::move(track)));
}

Tween Tweens::Sequence(Lifetime owner, Ease membersEase) {
    // Starts without length or property; AddMember stretches it. A track needs a live target to be
    // active, so sequences share one.
    return Start(owner, Engine::Local<Tweens>()._nobody, 0, nullptr, nullptr).Eased(membersEase);
}

void Tweens::KillOf(Lifetime target, KillMode mode) {
    ForEachActive([&](TweenTrack& track) {
        if (track.target() == target)
            track.Kill(mode);
    });
}

void Tweens::KillOwnedBy(Lifetime owner, KillMode mode) {
    ForEachActive([&](TweenTrack& track) {
        if (track.owner() == owner)
            track.Kill(mode);
    });
}

void Tweens::PauseAll() {
    ForEachActive([](TweenTrack& track) { track.paused = true; });
}

void Tweens::PlayAll() {
    ForEachActive([](TweenTrack& track) { track.paused = false; });
}

int Tweens::count() {
    int count = 0;
    ForEachActive([&](const TweenTrack&) { ++count; });
    return count;
}

std::unique_ptr<TweenTrack> Tweens::Release(const TweenTrack& track) {
    // A member made just before it is added stands near the end, so the search begins there.
    for (std::unique_ptr<TweenTrack>& held : _tracks | std::views::reverse)
        if (held.get() == &track)
            return std::move(held);
    return nullptr;
}

void Tweens::Advance(float seconds) {
    for (std::size_t i = 0, count = _tracks.size(); i < count; ++i)
        if (_tracks[i])
            _tracks[i]->Advance(seconds);
    // Waits until the loop is done, since a track may be killed by its own callback and must
    // outlast that call.
    std::erase_if(_tracks, [](const auto& track) { return !track || !track->active(); });
}

void Tweens::Clear() {
    std::exchange(_tracks, {});
}

} // namespace quillrun
