/*
 * Turns a share of time into a share of the way. Out and InOut derive further shapes from the
 * plain curves by mirroring them, so that one formula serves several easings.
 */
#include "engine/Time/Ease.h"

#include <cmath>

namespace quillrun {
namespace {

/// Makes the back easings swing a tenth of the way beyond their end.
constexpr float Overshoot = 1.70158f;

using Curve = float (*)(float);

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return t * t * t * t;
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    // Negative while t is below Overshoot / (Overshoot + 1), about 0.63: the move first backs away
    // from its goal.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

float InOut(Curve in, float t) {
    // With Quad, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Also keeps t in range for Circ, whose root is not a number beyond 1.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InCirc: return Circ(t);
    case Ease::InOutCirc: return InOut(Circ, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    }
    return t;
}

} // namespace quillrun
