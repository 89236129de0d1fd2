#pragma once

#include "app/UI/Kit/Effects/UISpriteEffect.h"

namespace quillrun {

/// A flip-book whose owner can ask whether a cycle has ended, to let a loading animation finish its turn.
class ImageAnimation final : public UISpriteEffect {
public:
    using UISpriteEffect::UISpriteEffect;

    bool animationLoopEnded() const { return _animationLoopEnded; }
    /// Forgets the cycles that have ended so far.
    void TrackLoopEnd() { _animationLoopEnded = false; }

private:
    void WhenCycleEnds() override { _animationLoopEnded = true; }

    bool _animationLoopEnded = false;
};

} // namespace quillrun
