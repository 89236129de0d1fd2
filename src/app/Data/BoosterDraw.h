#pragma once

#include "app/Data/BoosterPack.h"

namespace quillrun {

/// How many cards a grade of pack holds, and how few a stack of it may.
struct BoosterPackSize {
    int cards = 0;
    int smallestStack = 0;

    /// Zeros for what is no grade.
    static BoosterPackSize Of(BoosterPackType type);
};

/// Cuts a pack's cards at random into at most nine stacks.
std::vector<int> DrawStackSizes(BoosterPackSize size);

/// Gives each stack another of the kinds. Where those run out, the rest of the cards join the earlier stacks.
BoosterPack DrawBoosterPack(BoosterPackType type, std::vector<BoosterPackCards> kinds);

} // namespace quillrun
