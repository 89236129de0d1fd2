#pragma once

#include "engine/Time/Tween.h"

#include <memory>
#include <optional>
#include <vector>

namespace quillrun {

/// What a tween changes: `begin` reads the start value, `apply` sets the value at an eased share of the way.
struct TweenProperty {
    Action begin;
    std::function<void(float share)> apply;
};

/// The state behind a Tween handle: a stretch of time that drives one property, or a sequence of other
/// tracks. It is played by seeking, so time left over from one member carries into the next.
class TweenTrack : public Object {
public:
    struct Settings {
        std::optional<Ease> ease;
        float delay = 0;
        int loops = 1;
        LoopMode loopMode = LoopMode::Restart;
        Action onStart;
        Action onUpdate;
        Action onComplete;
    };

    TweenTrack(Lifetime owner, Lifetime target, float duration, TweenProperty property);

    Lifetime owner() const { return _owner; }
    Lifetime target() const { return _target; }
    bool active() const { return alive() && _owner.alive() && _target.alive(); }
    float totalDuration() const;

    /// Marks the sequence's present end as the place where the next joined members start, and answers it.
    float BeginAppend() { return _lastAppendTime = _duration; }
    float lastAppendTime() const { return _lastAppendTime; }
    void AddMember(float at, std::unique_ptr<TweenTrack> member);

    void Advance(float seconds);
    void Kill(KillMode mode);

    Settings settings;
    bool paused = false;

private:
    struct Member {
        float at;
        std::unique_ptr<TweenTrack> track;
    };

    /// Plays on to `time`, counted from before the delay.
    void Seek(double time, Ease inheritedEase);
    void Begin();
    void ShowCycleAt(double time, Ease ease);
    void Finish();
    void Rewind();
    bool playable() const { return active() && !_finished && (!_sequence || _sequence->playable()); }

    Lifetime _owner;
    Lifetime _target;
    float _duration;
    TweenProperty _property;
    /// In the order of their start.
    std::vector<Member> _members;
    const TweenTrack* _sequence = nullptr;
    float _lastAppendTime = 0;
    double _elapsed = 0;
    int _cycle = 0;
    bool _begun = false;
    bool _finished = false;
};

} // namespace quillrun
