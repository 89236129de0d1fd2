#pragma once

#include "tools/baker/Sound/Patch.h"

#include <cstdint>

namespace quillrun {

/// The raw wave of one note. The edges of pulse and saw are rounded, or high notes would alias.
class Oscillator {
public:
    Oscillator(Wave wave, float duty) : _wave(wave), _duty(duty) {}

    /// The next sample, for a pitch given in cycles a sample.
    float Next(float pitch);

private:
    float NextNoise(float pitch);

    Wave _wave;
    float _duty;
    float _phase = 0;
    std::uint32_t _shiftRegister = 0x2A6D;
};

} // namespace quillrun
