#include "engine/Time/Time.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace quillrun {
namespace {

constexpr double StepsPerSecond = 120;
/// A longer frame slows the game down rather than letting it jump.
constexpr int MaxStepsPerFrame = 4;
constexpr double SnapSeconds = 0.001;

Time& state() {
    return Engine::Local<Time>();
}

/// The frame's length in steps. Jitter is snapped away, so that 60 Hz is exactly two steps every time.
double StepsIn(float seconds) {
    const double steps = std::clamp(seconds * StepsPerSecond, 0.0, double{MaxStepsPerFrame});
    const double whole = std::round(steps);
    return whole >= 1 && std::abs(steps - whole) <= SnapSeconds * StepsPerSecond ? whole : steps;
}

} // namespace

float Time::delta() {
    const Time& time = state();
    return time._inStep ? Step : time._delta;
}

float Time::unscaledDelta() {
    return state()._unscaledDelta;
}

double Time::now() {
    return state()._now;
}

double Time::unscaledNow() {
    return state()._unscaledNow;
}

std::int64_t Time::frame() {
    return state()._frame;
}

float Time::scale() {
    return state()._scale;
}

void Time::setScale(float scale) {
    state()._scale = std::max(scale, 0.0f);
}

void Time::BeginFrame(float seconds) {
    const double steps = StepsIn(seconds);
    ++_frame;
    _unscaledDelta = static_cast<float>(steps / StepsPerSecond);
    _delta = _unscaledDelta * _scale;
    _unscaledNow += steps / StepsPerSecond;
    _now += steps * _scale / StepsPerSecond;

    _stepsOwed += steps * _scale;
    const double due = std::floor(_stepsOwed);
    _stepsOwed -= due;
    _stepsLeft = static_cast<int>(std::min(due, double{MaxStepsPerFrame}));
}

bool Time::BeginStep() {
    _inStep = _stepsLeft > 0;
    if (_inStep)
        --_stepsLeft;
    return _inStep;
}

} // namespace quillrun
