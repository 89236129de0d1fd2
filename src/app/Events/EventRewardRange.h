#pragma once

#include "app/Data/Reward.h"
#include "app/Events/EventRange.h"

namespace quillrun {

/// One row of a table of prizes: what these places, counted from 1, win.
struct EventRewardRange {
    EventRange range;
    Reward reward;

    QUILLRUN_FIELDS(range, reward)
};

} // namespace quillrun
