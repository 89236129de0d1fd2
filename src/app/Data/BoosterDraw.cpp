/*
 * Cuts a pack's card count into random stack sizes, then deals these out to kinds of card drawn
 * from the caller's list.
 */
#include "app/Data/BoosterDraw.h"

#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {
namespace {

constexpr std::size_t MaxStacks = 9;

} // namespace

BoosterPackSize BoosterPackSize::Of(BoosterPackType type) {
    switch (type) {
    case BoosterPackType::Default: return {10, 2};
    case BoosterPackType::Rare: return {100, 3};
    case BoosterPackType::Epic: return {250, 5};
    case BoosterPackType::Legendary: return {500, 10};
    }
    return {};
}

std::vector<int> DrawStackSizes(BoosterPackSize size) {
    const int smallest = size.smallestStack;
    std::vector<int> stacks = {Random::Range(smallest, size.cards / 2) + 1};
    int rest = size.cards - stacks.front();
    for (std::size_t cut = 1; rest > 0; ++cut) {
        // The upper end of Range is exclusive, so this draws from the smallest stack up to the
        // whole rest.
        const int drawn = rest <= smallest ? rest : Random::Range(smallest - 1, rest) + 1;
        // A remainder too small for a stack is taken along: with 5 left and a smallest stack of 2,
        // drawing 4 takes all 5.
        const int taken = rest - drawn < smallest ? rest : drawn;
        if (cut < MaxStacks)
            stacks.push_back(taken);
        else
            stacks[cut % MaxStacks] += taken;
        rest -= taken;
    }
    return stacks;
}

BoosterPack DrawBoosterPack(BoosterPackType type, std::vector<BoosterPackCards> kinds) {
    BoosterPack pack{type};
    const std::vector<int> sizes = DrawStackSizes(BoosterPackSize::Of(type));
    const std::size_t stacks = std::min(sizes.size(), kinds.size());
    while (pack.cards.size() < stacks)
        pack.cards.push_back(QvListExtension::ExtractAny(kinds));
    // With five sizes and three kinds, the last two sizes join the first two kinds. Without kinds
    // the pack stays empty, and the check avoids a modulo by zero.
    for (std::size_t i = 0; stacks > 0 && i < sizes.size(); ++i)
        pack.cards[i % stacks].count += sizes[i];
    return pack;
}

} // namespace quillrun
