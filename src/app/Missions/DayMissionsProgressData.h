#pragma once

#include "app/Missions/MissionProgressData.h"
#include "engine/Storage/Fields.h"

#include <vector>

namespace quillrun {

/// The missions of one day of the week, in the order in which they were drawn.
struct DayMissionsProgressData {
    int dayIndex = 0;
    std::vector<MissionProgressData> missions;

    /// Those that are completed but not yet claimed.
    int missionsToClaim() const;

    /// Draws the everyday kinds, then others at random, none twice.
    void RegenerateMissions();
    /// Draws a day that is empty, and replaces the missions that cannot be played.
    void Validate();

    QUILLRUN_FIELDS(dayIndex, missions)
};

} // namespace quillrun
