#pragma once

#include "app/Data/BoosterPackType.h"
#include "engine/Math/Color.h"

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

    /// How many ordinary packs it is worth.
    static int Grade(BoosterPackType type);
    /// How many of them the shop sells at once.
    static int PacksCount(BoosterPackType type);
    static quillrun::Color Color(BoosterPackType type);

    int grade() const { return Grade(type); }
    quillrun::Color color() const { return Color(type); }
};

} // namespace quillrun
