#pragma once

#include "engine/Core/Ref.h"
#include "engine/Core/Signal.h"
#include "engine/Time/Ease.h"
#include "engine/Time/Routine.h"

namespace quillrun {

class TweenTrack;

/// Whether a killed tween first jumps to its end and runs its completion.
enum class KillMode { Abandon, Complete };

enum class LoopMode { Restart, Yoyo };

/// A handle to a playing tween or sequence, as made by Component::Animate and Component::Sequence. A tween
/// plays from the moment it is made, and ends silently with its owner or its target. Every operation is
/// harmless on a handle that is empty or whose tween has ended.
///
///     Animate(_block).AnchoredY(6, 0.06f).Linear().OnComplete([this] { Land(); });
///     Sequence(Ease::Linear).Append(Animate(_block).AnchoredY(6, 0.06f)).Append(Animate(_block).AnchoredY(0,
///     0.03f));
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenTrack> track) : _track(track) {}

    /// The default is OutQuad. On a sequence, this is the easing of the members that name none.
    Tween Eased(Ease ease) const;
    Tween Linear() const { return Eased(Ease::Linear); }
    Tween Delay(float seconds) const;
    /// Plays `count` times in all. Only a single tween can play backwards; a sequence always restarts.
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Called when the delay is over, before the start value is read.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// Sequences. A member belongs to its sequence alone: it is not found by its target any more.
    Tween Append(Tween member) const;
    /// Starts together with the member appended last.
    Tween Join(Tween member) const;
    Tween Insert(float at, Tween member) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float at, Action action) const;

    /// True until the tween has completed or was killed; also while it is paused.
    bool active() const;
    bool playing() const;
    /// The seconds from start to end, with the delay and the loops.
    float duration() const;

    void Pause() const;
    void Play() const;
    void Kill(KillMode mode = KillMode::Abandon) const;

    /// A routine can wait for a tween that it has named: `co_await slide;`.
    WhileExists operator co_await() const { return WhileExists(_track); }

private:
    Ref<TweenTrack> _track;
};

} // namespace quillrun
