/*
 * Derives a mission's state on each call; the claimed flag outranks the count, so a raised target
 * cannot reopen a claimed mission.
 */
#include "app/Missions/MissionProgressData.h"

#include "app/Missions/MissionsSettings.h"

namespace quillrun {

int MissionProgressData::target() const {
    return MissionsSettings::MissionTarget(type, tier);
}

MissionState MissionProgressData::state() const {
    if (claimed)
        return MissionState::Claimed;
    return value < target() ? MissionState::InProgress : MissionState::Completed;
}

} // namespace quillrun
