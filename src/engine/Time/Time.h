#pragma once

#include <cstdint>

namespace quillrun {

/// Game time: how long this frame is, and how many physics steps it holds. The wall clock is the platform's.
class Time {
public:
    /// The length of a physics step, in seconds.
    static constexpr float Step = 1.0f / 120;

    /// The scaled seconds of this frame; inside a physics step, the step.
    static float delta();
    static float unscaledDelta();
    /// The scaled seconds since the engine started.
    static double now();
    /// The seconds of all frames so far, whatever the scale.
    static double unscaledNow();
    /// The number of this frame; the first is 1.
    static std::int64_t frame();

    static float scale();
    static void setScale(float scale);

    /// The engine's turn: opens a frame that took this many real seconds.
    void BeginFrame(float seconds);
    /// The engine's turn: opens the frame's next physics step, or answers false when there is none.
    bool BeginStep();

private:
    float _scale = 1;
    float _delta = 0;
    float _unscaledDelta = 0;
    double _now = 0;
    double _unscaledNow = 0;
    std::int64_t _frame = 0;
    /// Counted in steps, so that whole ones add up exactly.
    double _stepsOwed = 0;
    int _stepsLeft = 0;
    bool _inStep = false;
};

} // namespace quillrun
