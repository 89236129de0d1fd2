/*
 * Steps a 64-bit state by a multiplication and an addition, and makes each 32-bit draw from the
 * state before the step.
 */
#include "engine/Core/Random.h"

#include "engine/Engine.h"

#include <bit>

namespace quillrun {
namespace {

constexpr std::uint64_t Multiplier = 6364136223846793005u;
constexpr std::uint64_t Increment = 1442695040888963407u;
constexpr int FloatBits = 24;

} // namespace

RandomStream::RandomStream(std::uint64_t seed) : _state(seed + Increment) {
    Next();
}

std::uint32_t RandomStream::Next() {
    const std::uint64_t state = _state;
    _state = state * Multiplier + Increment;
    return std::rotr(static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27),
                     static_cast<int>(state >> 59));
}

int RandomStream::Range(int min, int end) {
    const std::uint64_t draw = Next();
    if (end <= min)
        return min;
    // Widened first, as end - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // Scales the draw to the span: in Range(0, 10) a draw of 2^31 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>((draw * span) >> 32));
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, and dividing by 2^24 - 1 lets the highest draw give exactly
    // 1.
    return static_cast<float>(Next() >> (32 - FloatBits)) / ((1 << FloatBits) - 1);
}

RandomStream& Random::stream() {
    return Engine::Local<RandomStream>();
}

} // namespace quillrun
