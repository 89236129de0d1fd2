/*
 * Names the powerup types; PowerupInfo builds its text keys from these names, so changing one
 * changes keys such as "str.powerup.Magnet".
 */
#include "core/Powerups/PowerupType.h"

namespace quillrun {

std::string ToString(PowerupType type) {
    switch (type) {
    case PowerupType::Shield: return "Shield";
    case PowerupType::CoinAddict: return "CoinAddict";
    case PowerupType::ScoreBooster: return "ScoreBooster";
    case PowerupType::Magnet: return "Magnet";
    case PowerupType::Freeze: return "Freeze";
    // Also covers Count and numbers outside the enumeration.
    default: return "Undefined";
    }
}

} // namespace quillrun
