#pragma once

#include "app/Missions/MissionProgressData.h"
#include "engine/Storage/Fields.h"

#include <vector>

namespace quillrun {

/// The missions of one day of the week, in the order in which they were drawn.
struct DayMissionsProgressData {
    int dayIndex = 0;
    std::vector<MissionProgressData> missions;

    QUILLRUN_FIELDS(dayIndex, missions)
};

} // namespace quillrun
