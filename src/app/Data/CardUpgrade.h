#pragma once

#include "core/Powerups/UpgradeFormulas.h"

#include <cstdint>

namespace quillrun {

/// The cards that a MaskState or a PowerupState needs for its next level. They go on rising past the top.
template <class State>
std::int64_t CardsToUpgrade(const State& state, const UpgradeFormulas& table) {
    return table.cardsTargetBaseValue + std::int64_t{table.cardsTargetIncrement} * state.level;
}

template <class State>
bool IsReadyToUpgrade(const State& state, const UpgradeFormulas& table) {
    return state.level < table.maxLevel && state.cards >= CardsToUpgrade(state, table);
}

} // namespace quillrun
