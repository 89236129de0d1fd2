#pragma once

#include "app/Events/EventInfo.h"
#include "app/Events/GradeRanges.h"

namespace quillrun {

/// The start of the settings of every event whose opponents play by the clock.
struct BotsPace {
    /// Used when the tuning has no calendar.
    EventInfo eventInfo;
    GradeRanges botsPlayPeriodRangeMinutes;

    /// Seconds from one play to the next.
    int BotsRandomPlayPeriod(int grade) const {
        return std::max(DrawForGrade(botsPlayPeriodRangeMinutes, grade), 1) * 60;
    }

    QUILLRUN_FIELDS(eventInfo, botsPlayPeriodRangeMinutes)
};

} // namespace quillrun
