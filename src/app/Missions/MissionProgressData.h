#pragma once

#include "app/Missions/MissionType.h"
#include "engine/Storage/Fields.h"

namespace quillrun {

/// In the order in which the missions are listed.
enum class MissionState { Completed, InProgress, Claimed };

/// One drawn daily mission.
struct MissionProgressData {
    MissionType type = MissionType::Undefined;
    /// Never above the target.
    int value = 0;
    /// The index of the day for which it was drawn.
    int tier = 0;
    bool claimed = false;

    int target() const;
    bool completed() const { return state() != MissionState::InProgress; }
    MissionState state() const;

    QUILLRUN_FIELDS(type, value, tier, claimed)
};

} // namespace quillrun
