/*
 * Makes the wave of one note, a sample at a time. Next advances a phase between 0 and 1 and shapes
 * it, or, for noise, lets it clock a shift register. Both are kept between calls, so one
 * oscillator serves one note.
 */
#include "tools/baker/Sound/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace quillrun {
namespace {

// Below half a cycle, so that the two zones of EdgeRounding cannot overlap.
constexpr float HighestPitch = 0.45f;
constexpr float NoiseShiftsPerCycle = 8;
constexpr int RegisterTopBit = 14;
/// Feeding back bit 1 gives a hiss of 32767 steps; bit 6 a ringing tone of 93.
constexpr int HissTap = 1;
constexpr int MetalTap = 6;

/// The correction that spreads a rising edge at phase 0 over the two samples around it.
float EdgeRounding(float phase, float pitch) {
    if (phase < pitch) {
        // For phase 0.02 and pitch 0.1, rest is 0.8 and the result -0.64.
        const float rest = 1 - phase / pitch;
        return -rest * rest;
    }
    if (phase > 1 - pitch) {
        const float rest = 1 + (phase - 1) / pitch;
        return rest * rest;
    }
    return 0;
}

float Wrap(float phase) {
    return phase >= 1 ? phase - 1 : phase;
}

} // namespace

float Oscillator::Next(float pitch) {
    if (_wave == Wave::Noise || _wave == Wave::Metal)
        return NextNoise(pitch);
    pitch = std::min(pitch, HighestPitch);
    _phase = Wrap(_phase + pitch);
    if (_wave == Wave::Triangle)
        return 1 - 4 * std::abs(Wrap(_phase + 0.25f) - 0.5f);
    if (_wave == Wave::Saw)
        return 2 * _phase - 1 - EdgeRounding(_phase, pitch);
    // The levels average to zero: duty 0.25 gives 1.5 for a quarter and -0.5 for the rest.
    const float centred = _phase < _duty ? 2 - 2 * _duty : -2 * _duty;
    return centred + EdgeRounding(_phase, pitch) - EdgeRounding(Wrap(_phase + 1 - _duty), pitch);
}

float Oscillator::NextNoise(float pitch) {
    const int tap = _wave == Wave::Noise ? HissTap : MetalTap;
    // One sample may need several shifts, or none, which repeats the last value.
    for (_phase += pitch * NoiseShiftsPerCycle; _phase >= 1; _phase -= 1) {
        const std::uint32_t feedback = (_shiftRegister ^ (_shiftRegister >> tap)) & 1;
        _shiftRegister = (_shiftRegister >> 1) | (feedback << RegisterTopBit);
    }
    return _shiftRegister & 1 ? 1.0f : -1.0f;
}

} // namespace quillrun
