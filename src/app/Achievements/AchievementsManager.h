#pragma once

#include "helpers/GameServices/AchievementType.h"
#include "helpers/Singleton/QvSingleton.h"

namespace quillrun {

struct AchievementData;

/// Counts progress towards the achievements in the save, and unlocks them with the games service grade by
/// grade. A grade is sent at every check until the service has confirmed it for this player on this device.
class AchievementsManager final : public QvSingleton<AchievementsManager> {
public:
    /// The manager has nothing to set up.
    void Initialize() {}

    /// Adds the value, or keeps the larger, as the achievement's definition says. Ignores a value below 1.
    void IncrementAchievementProgress(AchievementType type, int value);
    /// Catches up on what was achieved while signed out or on another device.
    void ProcessAchievementsProgress();
    void CheckAchievementProgress(const AchievementData& achievement);
};

} // namespace quillrun
