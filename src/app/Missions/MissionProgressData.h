#pragma once

#include "app/Missions/MissionType.h"
#include "engine/Storage/Fields.h"

namespace quillrun {

/// One drawn daily mission.
struct MissionProgressData {
    MissionType type = MissionType::Undefined;
    /// Never above the target.
    int value = 0;
    /// The index of the day for which it was drawn.
    int tier = 0;
    bool claimed = false;

    QUILLRUN_FIELDS(type, value, tier, claimed)
};

} // namespace quillrun
