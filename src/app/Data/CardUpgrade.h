#pragma once

#include "core/Powerups/UpgradeFormulas.h"

#include <algorithm>
#include <cstdint>

namespace quillrun {

/// The cards that a MaskState or a PowerupState needs for its next level. They go on rising past the top,
/// and never fall below none, so an upgrade cannot add cards.
template <class State>
std::int64_t CardsToUpgrade(const State& state, const UpgradeFormulas& table) {
    return std::max<std::int64_t>(
        table.cardsTargetBaseValue + std::int64_t{table.cardsTargetIncrement} * state.level, 0);
}

template <class State>
bool IsReadyToUpgrade(const State& state, const UpgradeFormulas& table) {
    return state.level < table.maxLevel && state.cards >= CardsToUpgrade(state, table);
}

} // namespace quillrun
