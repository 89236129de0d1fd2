#pragma once

#include <cstdint>

namespace quillrun {

class Driver;

/// For this long in game time, does what a restless player would: taps buttons and places, swipes, double
/// taps, presses keys, sends the game away and back, and moves the clock on, all drawn from `seed`. Throws
/// DriveError, naming the last few actions, when for 30 s nothing can be pressed (or swiped, in a run) or
/// nothing on the screen changes, when a balance such as the coins goes below zero, or when the game logs an
/// error that the script does not expect.
void PlayMonkey(Driver& driver, double seconds, std::uint64_t seed);

} // namespace quillrun
