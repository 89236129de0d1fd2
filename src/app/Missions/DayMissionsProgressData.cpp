/*
 * Draws the missions of a day from the catalogue and repairs days that were loaded. Both paths
 * take their kinds from Candidates, which leaves out the kinds already in the list, so a day gains
 * no duplicates. Each mission gets the day's index as its tier, so that index must be set before
 * drawing.
 */
#include "app/Missions/DayMissionsProgressData.h"

#include "app/Missions/MissionsSettings.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {
namespace {

/// The kinds that may still join these missions. The game has no videos to watch.
std::vector<const MissionData*> Candidates(const std::vector<MissionProgressData>& missions) {
    std::vector<const MissionData*> kinds = MissionsSettings::missionsData();
    std::erase_if(kinds, [&](const MissionData* kind) {
        return kind->type == MissionType::WatchRewardedVideo ||
               std::ranges::count(missions, kind->type, &MissionProgressData::type) > 0;
    });
    return kinds;
}

// A completed video mission stays, so that its reward can still be claimed.
bool IsUnplayable(const MissionProgressData& mission) {
    return !MissionsSettings::FindMissionData(mission.type) ||
           (mission.type == MissionType::WatchRewardedVideo && !mission.completed());
}

} // namespace

int DayMissionsProgressData::missionsToClaim() const {
    return static_cast<int>(
        std::ranges::count(missions, MissionState::Completed, &MissionProgressData::state));
}

void DayMissionsProgressData::RegenerateMissions() {
    missions.clear();
    while (std::ssize(missions) < MissionsSettings::Instance().dailyMissionsCount) {
        const std::vector<const MissionData*> kinds = Candidates(missions);
        if (kinds.empty())
            return;
        // A drawn kind leaves the candidates, so the search moves on to the next everyday kind.
        // With a count of 3 and one everyday kind, slot 0 gets that kind and slots 1 and 2 are
        // random.
        const auto everyDay = std::ranges::find(kinds, true, &MissionData::everyDay);
        const MissionData* kind = everyDay != kinds.end() ? *everyDay : QvListExtension::Any(kinds);
        missions.push_back({.type = kind->type, .tier = dayIndex});
    }
}

void DayMissionsProgressData::Validate() {
    if (missions.empty())
        RegenerateMissions();
    for (MissionProgressData& mission : missions) {
        if (!IsUnplayable(mission))
            continue;
        // With no kind left the mission stays as it is, and the erase below drops it.
        if (const MissionData* kind = QvListExtension::Any(Candidates(missions)))
            mission = {.type = kind->type, .tier = dayIndex};
    }
    std::erase_if(missions, IsUnplayable);
}

} // namespace quillrun
