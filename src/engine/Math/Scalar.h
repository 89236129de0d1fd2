#pragma once

#include <algorithm>
#include <cmath>

namespace quillrun {

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value at share `t` of the way from `from` to `to`. `t` may overshoot, as springy easings do.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Like Lerp, but never beyond either end.
template <class T>
constexpr T LerpClamped(const T& from, const T& to, float t) {
    return Lerp(from, to, Clamp01(t));
}

/// Rounds to the nearest integer, halves to the even one.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// Equality within the error that a few float operations leave behind.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

/// The same angle in [0, 360).
inline float WrapDegrees(float degrees) {
    const float remainder = std::fmod(degrees, 360.0f);
    const float wrapped = remainder < 0 ? remainder + 360.0f : remainder;
    return wrapped > 0 && wrapped < 360.0f ? wrapped : 0.0f;
}

} // namespace quillrun
