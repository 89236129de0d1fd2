#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class Label;

/// The 3-2-1 between a pause and play, on a band that is its node.
class ResumeCountdown final : public Component {
public:
    explicit ResumeCountdown(Ref<Label> digit) : _lblTimer(digit) {}

    void Play(Action onEnd);
    /// Hides it, and never calls back.
    void StopPauseTimer();

private:
    void WhenCreated() override { _bgTimerHeight = node().height(); }
    void AppendDigit(int value);
    void ShowTimerValue(int value) const;

    Ref<Label> _lblTimer;
    float _bgTimerHeight = 0;
    Tween _showTimerSequence;
};

} // namespace quillrun
