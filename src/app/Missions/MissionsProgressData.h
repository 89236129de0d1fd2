#pragma once

#include "app/Missions/DayMissionsProgressData.h"
#include "engine/Storage/Fields.h"

#include <vector>

namespace quillrun {

/// The saved week of daily missions.
struct MissionsProgressData {
    static constexpr int DaysCount = 7;

    /// The start of the week; 0 before the first.
    int timestamp = 0;
    /// The last day on which the login mission was counted; -1 in a week just drawn.
    int dayIndex = 0;
    bool chestOpened = false;
    /// One flag for each step of the reward track.
    std::vector<bool> rewardsClaimed;
    std::vector<DayMissionsProgressData> days;
    /// The keys of the reports already counted this week.
    std::vector<int> uniqIds;

    /// Draws all the days of the present week.
    void Regenerate();
    /// Repairs a record that is new or was loaded. A week that has run out stays.
    void Validate();

    QUILLRUN_FIELDS(timestamp, dayIndex, chestOpened, rewardsClaimed, days, uniqIds)
};

} // namespace quillrun
