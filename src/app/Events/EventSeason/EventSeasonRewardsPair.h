#pragma once

#include "app/Data/RewardType.h"
#include "engine/Storage/Fields.h"

#include <vector>

namespace quillrun {

/// One reward of the season's track.
struct EventSeasonReward {
    RewardType type = RewardType::Coins;
    /// The amount, or a mask's id.
    int value = 0;
    /// Only 1 means claimed.
    int claimed = 0;

    bool isClaimed() const { return claimed == 1; }

    QUILLRUN_FIELDS(type, value, claimed)
};

/// One step of the season's reward track, with a reward for each of its two columns.
struct EventSeasonRewardsPair {
    static constexpr int Columns = 2;

    std::vector<EventSeasonReward> rewards;

    QUILLRUN_FIELDS(rewards)
};

} // namespace quillrun
