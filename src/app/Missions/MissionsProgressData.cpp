#include "app/Missions/MissionsProgressData.h"

#include "app/Missions/MissionsSettings.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {

void MissionsProgressData::Regenerate() {
    *this = {.timestamp = QvTimeManager::CurrentWeekTimestamp(), .dayIndex = -1};
    // The start is in local time but is compared with UTC, so west of Greenwich a week runs out on Saturday
    // evening, and the one to draw then is the next.
    if (QvTimeManager::UnixUtcNow() - timestamp >= QvTimeManager::OneWeek)
        timestamp += QvTimeManager::OneWeek;

    rewardsClaimed.resize(MissionsSettings::Instance().rewardsData.size());
    for (int day = 0; day < DaysCount; ++day) {
        days.push_back({day});
        days.back().RegenerateMissions();
    }
}

void MissionsProgressData::Validate() {
    if (timestamp == 0 || days.size() != DaysCount)
        Regenerate();
    for (DayMissionsProgressData& day : days)
        day.Validate();
    if (const std::size_t steps = MissionsSettings::Instance().rewardsData.size();
        rewardsClaimed.size() != steps)
        rewardsClaimed.assign(steps, false);
}

} // namespace quillrun
