#pragma once

#include "engine/Storage/Fields.h"

#include <vector>

namespace quillrun {

/// The schedule of the showcase of new masks.
struct EventNewMasksInfo {
    /// Its UTC time of day is taken as the player's.
    int startTimestamp = 0;
    int durationDays = 0;
    /// How long each mask stays on sale after its day.
    int discountDays = 0;
    /// One a day, in turn.
    std::vector<int> masksIds;

    bool disabled() const { return startTimestamp == 0 || durationDays == 0 || masksIds.empty(); }

    QUILLRUN_FIELDS(startTimestamp, durationDays, discountDays, masksIds)
};

} // namespace quillrun
