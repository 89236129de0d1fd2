#pragma once

#include "app/Events/BotsPace.h"
#include "app/Events/EventRewardRange.h"

#include <vector>

namespace quillrun {

/// What the settings of the two leagues share.
struct LeagueSettings : BotsPace {
    static constexpr int userIndex() { return 0; }

    /// The player included.
    int playersCount = 0;
    std::vector<EventRewardRange> rewards;

    /// That of the first row that holds the place, else none.
    Reward RewardForPlace(int place) const {
        const auto row =
            std::ranges::find_if(rewards, [&](const auto& each) { return each.range.Contains(place); });
        return row == rewards.end() ? Reward{RewardType::None, 0} : row->reward;
    }

    QUILLRUN_FIELDS_WITH_BASE(BotsPace, playersCount, rewards)
};

} // namespace quillrun
