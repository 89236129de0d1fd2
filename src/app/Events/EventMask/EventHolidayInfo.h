#pragma once

#include "engine/Storage/Fields.h"

namespace quillrun {

/// The schedule of a holiday's mask.
struct EventHolidayInfo {
    /// Its UTC time of day is taken as the player's.
    int startTimestamp = 0;
    int durationDays = 0;
    /// How long the mask stays on sale afterwards.
    int discountDays = 0;
    int maskId = 0;

    QUILLRUN_FIELDS(startTimestamp, durationDays, discountDays, maskId)
};

} // namespace quillrun
