#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Time/Ease.h"

namespace quillrun {

/// Curves for hand-made motion. Unlike the tweens' easings, "in" starts fast here and "out" starts slowly.
struct EaseValueCalculator {
    /// `factor` is the progress from 0 to 1, and `rate` the exponent.
    static float FactorEaseIn(float factor, float rate) { return 1 - std::pow(1 - factor, rate); }
    static float FactorEaseOut(float factor, float rate) { return std::pow(factor, rate); }
    static float FactorEaseInOut(float factor, float rate) {
        return (factor < 0.5f ? FactorEaseOut(2 * factor, rate) : 1 + FactorEaseIn(2 * factor - 1, rate)) / 2;
    }

    /// Linear for all but the three quadratic kinds.
    static float ProgressFactorWithTime(float factor, Ease kind) {
        switch (kind) {
        case Ease::InQuad: return FactorEaseIn(factor, 2);
        case Ease::OutQuad: return FactorEaseOut(factor, 2);
        case Ease::InOutQuad: return FactorEaseInOut(factor, 2);
        default: return factor;
        }
    }

    static Vec2 CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
        const float u = 1 - t;
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
};

} // namespace quillrun
