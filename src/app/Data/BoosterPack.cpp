/*
 * Maps a pack's grade to its worth, the number sold at once and its colour; the default branches
 * serve ordinary packs.
 */
#include "app/Data/BoosterPack.h"

#include "helpers/Settings/GameSettings.h"

namespace quillrun {

// Follows the card counts in BoosterPackSize::Of: 100, 250 and 500 cards against the ordinary 10.
// Change both together.
int BoosterPack::Grade(BoosterPackType type) {
    switch (type) {
    case BoosterPackType::Rare: return 10;
    case BoosterPackType::Epic: return 25;
    case BoosterPackType::Legendary: return 50;
    default: return 1;
    }
}

int BoosterPack::PacksCount(BoosterPackType type) {
    switch (type) {
    case BoosterPackType::Rare: return 25;
    case BoosterPackType::Epic: return 15;
    case BoosterPackType::Legendary: return 10;
    default: return 1;
    }
}

Color BoosterPack::Color(BoosterPackType type) {
    switch (type) {
    case BoosterPackType::Rare: return GameSettings::rareColor();
    case BoosterPackType::Epic: return GameSettings::epicColor();
    case BoosterPackType::Legendary: return GameSettings::legendaryColor();
    default: return GameSettings::yellowColor();
    }
}

} // namespace quillrun
