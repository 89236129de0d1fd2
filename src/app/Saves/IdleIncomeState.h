#pragma once

#include "engine/Storage/Fields.h"

#include <vector>

namespace quillrun {

enum class IdleRewardType { Shield, MaskCard, PowerupCard, Count };

/// So many of one thing.
struct IdleReward {
    IdleRewardType type = IdleRewardType::Shield;
    /// A mask's id or a PowerupType; 0 for a shield.
    int id = 0;
    int value = 0;

    QUILLRUN_FIELDS(type, id, value)
};

/// What has piled up for the player since the idle income was last collected.
struct IdleIncomeState {
    /// When it began to pile up, in Unix seconds.
    int ts = 0;
    bool doubled = false;
    /// The rolls made since then.
    int rewardsAdded = 0;
    std::vector<IdleReward> rewards;

    /// Starts an income that has never run, and draws again the cards that the catalogues lack.
    void Validate();
    void ResetState(int timestamp);
    /// Rolls until `rewardsCount` rolls have been made.
    void UpdateState(int rewardsCount);
    void AddReward(IdleRewardType type, int id);

    QUILLRUN_FIELDS(ts, doubled, rewardsAdded, rewards)
};

} // namespace quillrun
