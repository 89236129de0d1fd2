#pragma once

#include "engine/Storage/Fields.h"

namespace quillrun {

/// What is saved of the trial of a holiday's mask.
struct EventHolidayState {
    /// The configured start of the holiday in progress; 0 when there is none.
    int startTimestamp = 0;

    QUILLRUN_FIELDS(startTimestamp)
};

} // namespace quillrun
