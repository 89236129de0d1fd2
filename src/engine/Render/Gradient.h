#pragma once

#include "engine/Math/Color.h"
#include "engine/Math/Scalar.h"

namespace quillrun {

/// A colour, with its opacity, that changes evenly from one end to the other.
struct Gradient {
    Color from;
    Color to;

    /// From one colour and opacity to another.
    static constexpr Gradient Between(Color from, Color to, float fromAlpha, float toAlpha) {
        return {from.WithAlpha(fromAlpha), to.WithAlpha(toAlpha)};
    }

    constexpr Color At(float share) const { return LerpClamped(from, to, share); }
    constexpr bool operator==(const Gradient&) const = default;
};

} // namespace quillrun
