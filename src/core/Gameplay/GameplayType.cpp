/*
 * Turns a run's mode into its name, and a number outside the enumeration into its decimal digits,
 * so that 9 gives "9".
 */
#include "core/Gameplay/GameplayType.h"

namespace quillrun {

std::string ToString(GameplayType type) {
    using enum GameplayType;
    switch (type) {
    case Undefined: return "Undefined";
    case Story: return "Story";
    case Arcade: return "Arcade";
    case Color: return "Color";
    case Snake: return "Snake";
    case Gems: return "Gems";
    case Boss: return "Boss";
    case Lava: return "Lava";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace quillrun
