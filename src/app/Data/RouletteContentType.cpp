/*
 * Names a wheel sector's content through a switch over its enumerators, with the bare number as
 * the fallback.
 */
#include "app/Data/RouletteContentType.h"

namespace quillrun {

std::string ToString(RouletteContentType type) {
    using enum RouletteContentType;
    switch (type) {
    case Prize: return "Prize";
    case Mask: return "Mask";
    case Coins: return "Coins";
    case Shield: return "Shield";
    case Energy: return "Energy";
    case Skipit: return "Skipit";
    case BoosterFree: return "BoosterFree";
    case BoosterRare: return "BoosterRare";
    case BoosterEpic: return "BoosterEpic";
    case BoosterLegendary: return "BoosterLegendary";
    case Dice: return "Dice";
    case Undefined: return "Undefined";
    }
    // Reached by numbers between Dice and Undefined, or outside the range: 11 gives "11", while
    // 255 has a name.
    return std::to_string(static_cast<int>(type));
}

} // namespace quillrun
