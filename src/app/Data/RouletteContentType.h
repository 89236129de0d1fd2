#pragma once

#include <string>

namespace quillrun {

/// What a sector of the prize wheel holds. The tuning values hold the numbers.
enum class RouletteContentType {
    /// The mystery box.
    Prize,
    Mask,
    Coins,
    Shield,
    Energy,
    Skipit,
    BoosterFree,
    BoosterRare,
    BoosterEpic,
    BoosterLegendary,
    Dice,
    Undefined = 255,
};

/// The enumerator's name, such as "BoosterFree".
std::string ToString(RouletteContentType type);

} // namespace quillrun
