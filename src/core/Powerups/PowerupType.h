#pragma once

#include <string>

namespace quillrun {

/// The timed boosts of a run. Saves and settings hold the numbers.
enum class PowerupType { Shield, CoinAddict, ScoreBooster, Magnet, Freeze, Count, Undefined };

/// The enumerator's name, such as "Magnet".
std::string ToString(PowerupType type);

} // namespace quillrun
