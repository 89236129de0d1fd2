#pragma once

#include "engine/Time/Tween.h"

#include <memory>
#include <vector>

namespace quillrun {

/// All the playing tweens, in the order in which they were made.
class Tweens {
public:
    Tweens();
    ~Tweens();

    /// `begin` is called when the delay is over, then `apply` every frame with the eased share of the way.
    static Tween Start(Lifetime owner, Lifetime target, float seconds, Action begin,
                       std::function<void(float)> apply);
    /// A tween that changes nothing and only takes its time.
    static Tween Timer(Lifetime owner, float seconds) {
        return Start(owner, owner, seconds, nullptr, nullptr);
    }
    /// An empty sequence. It has no target, so only its handle or its owner can kill it.
    static Tween Sequence(Lifetime owner, Ease membersEase = Ease::OutQuad);

    static void KillOf(Lifetime target, KillMode mode = KillMode::Abandon);
    static void KillOwnedBy(Lifetime owner, KillMode mode = KillMode::Abandon);

    /// Pauses the tweens that exist now. Those made later play as usual.
    static void PauseAll();
    static void PlayAll();

    /// How many tweens are playing or paused.
    static int count();

    /// Hands a track over to a sequence.
    std::unique_ptr<TweenTrack> Release(const TweenTrack& track);

    /// The engine's turns.
    void Advance(float seconds);
    void Clear();

private:
    template <class Visit>
    static void ForEachActive(Visit visit);

    /// Holds gaps between two turns.
    std::vector<std::unique_ptr<TweenTrack>> _tracks;
    /// The target of every sequence.
    Object _nobody;
};

} // namespace quillrun
