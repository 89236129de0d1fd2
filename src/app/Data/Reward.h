#pragma once

#include "app/Data/RewardType.h"
#include "engine/Storage/Fields.h"

namespace quillrun {

/// So many of one kind of reward. A value of 0 or less grants nothing, and a mask is named beside the record.
struct Reward {
    RewardType type = RewardType::Coins;
    int value = 0;

    std::string ToString() const {
        return "type: " + quillrun::ToString(type) + ", value: " + std::to_string(value);
    }
    bool operator==(const Reward&) const = default;

    QUILLRUN_FIELDS(type, value)
};

} // namespace quillrun
