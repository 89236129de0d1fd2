/*
 * Small value types for plane geometry, one in floats and one in whole numbers. The compound
 * assignments are built on the plain operators, so each rule of arithmetic is written once.
 */
#pragma once

#include <cmath>
#include <compare>

namespace quillrun {

/// A point, direction or size in the plane; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    // Needs no square root, and is enough for comparing lengths or testing for zero.
    constexpr float squaredLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(squaredLength()); }
    /// The same direction at length 1; zero stays zero.
    Vec2 normalized() const { return squaredLength() > 0 ? *this / length() : Vec2{}; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The caller keeps `divisor` from being zero, as `normalized` does by testing the squared
    // length first.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    /// Multiplies axis by axis.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    // Compares exactly, without tolerance for rounding errors.
    constexpr bool operator==(const Vec2&) const = default;
};

// With a unit `b` this is the signed length of `a` along `b`, which is how `Box` measures offsets;
// it is 0 for perpendicular vectors.
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// A grid cell, or a size in whole pixels.
struct Vec2i {
    int x = 0;
    int y = 0;

    // Exact for values up to 16,777,216 either way; beyond that a float may round.
    constexpr Vec2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Vec2i operator-() const { return {-x, -y}; }
    constexpr Vec2i operator+(Vec2i other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2i operator-(Vec2i other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2i operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr Vec2i& operator+=(Vec2i other) { return *this = *this + other; }
    // Orders by x, then by y, so (1, 9) comes before (2, 0).
    constexpr auto operator<=>(const Vec2i&) const = default;
};

} // namespace quillrun
