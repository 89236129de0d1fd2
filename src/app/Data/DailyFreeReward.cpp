/*
 * Works out the wait for a daily reward: what is left of the cooldown while today's limit is not
 * reached, and otherwise the time to local midnight.
 */
#include "app/Data/DailyFreeReward.h"

#include "app/Data/Timers.h"
#include "app/Saves/SavesManager.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {

int DailyFreeReward::SecondsToWait(int cooldown) const {
    const int now = QvTimeManager::UnixUtcNow();
    if (takenToday() < DailyLimit)
        return SecondsSince(now, SaturatingAdd(_takenAt, cooldown));
    const int localNow = QvTimeManager::DateTimeToUnix(QvTimeManager::LocalTime());
    // At 23:00 local time this gives 3600.
    return QvTimeManager::OneDay - localNow % QvTimeManager::OneDay;
}

void DailyFreeReward::Take() {
    int& taken = takenToday();
    taken = SaturatingAdd(taken, 1);
    _takenAt = QvTimeManager::UnixUtcNow();
}

int& DailyFreeReward::takenToday() const {
    SaveData& save = SavesManager::saveData();
    // Must come before the counter is read, or yesterday's taking would still block today.
    save.ResetStaleDailyCounters();
    return save.*_takenToday;
}

} // namespace quillrun
