#pragma once

#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The tuning of the masquerade.
struct EventMaskSettings : QvScriptableSingleton<EventMaskSettings> {
    int eventDurationDays = 0;
    /// The least time from one start to the next.
    int eventPeriodDays = 0;
    int maskDiscountDays = 0;

    QUILLRUN_FIELDS(eventDurationDays, eventPeriodDays, maskDiscountDays)
};

} // namespace quillrun
