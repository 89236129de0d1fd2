#pragma once

#include <cstdint>

namespace quillrun {

/// A permuted congruential generator with range mappings of our own, so that a seed gives the same draws on
/// every compiler and library. It is a plain value: a copy is a saved state.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0);

    std::uint32_t Next();
    /// An integer in [min, end); `min` when the range is empty. Always one draw.
    int Range(int min, int end);
    /// A float in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// A float in [0, 1].
    float Value();

    bool operator==(const RandomStream&) const = default;

private:
    std::uint64_t _state = 0;
};

/// The generator that the whole game draws from.
class Random {
public:
    static int Range(int min, int end) { return stream().Range(min, end); }
    static float Range(float min, float max) { return stream().Range(min, max); }
    static float Value() { return stream().Value(); }

    static void Seed(std::uint64_t seed) { stream() = RandomStream(seed); }
    /// Copy it to save the state; assign to it to put the state back.
    static RandomStream& stream();
};

} // namespace quillrun
