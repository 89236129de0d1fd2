#pragma once

#include "app/Data/Reward.h"

namespace quillrun {

/// What completing an occurrence paid for the player's place, for its screen to show. The model has credited
/// it already, except an epic chest, whose wheel pays as it stops.
struct EventPrize {
    static constexpr int NoPlace = -1;
    static constexpr int NoMask = -1;

    /// From 0; `NoPlace` when the occurrence pays no place at all.
    int place = NoPlace;
    /// As paid: an epic chest stands in for a prize mask that is missing. A value of 0 or less paid nothing.
    Reward reward{RewardType::None, 0};
    /// The mask that a mask reward, or the last sector of an epic chest, holds.
    int maskId = NoMask;

    /// An epic chest whose last sector holds a mask drawn from those a chest may still award, if any is left.
    static EventPrize EpicChest();
    /// A uniform draw from the masks that a chest may still award, or `NoMask` once the player owns them all.
    static int DrawMask();

    bool operator==(const EventPrize&) const = default;
};

} // namespace quillrun
