#pragma once

#include "app/Data/BoosterPackType.h"

#include <vector>

namespace quillrun {

enum class BoosterCardType { Powerup, Mask };

/// A stack of equal upgrade cards.
struct BoosterPackCards {
    BoosterCardType type = BoosterCardType::Powerup;
    /// A PowerupType or a mask's id.
    int cardId = 0;
    int count = 0;
};

/// An opened pack of upgrade cards.
struct BoosterPack {
    BoosterPackType type = BoosterPackType::Default;
    std::vector<BoosterPackCards> cards;
};

} // namespace quillrun
