/*
 * Adds reported progress to the save, then compares the saved total with each grade's target and
 * reports the grades it has reached as complete. The save comes before the sign-in check, so
 * progress made while signed out is kept and goes out with a later check. A preference flag per
 * player and grade stops the reports once one has succeeded.
 */
#include "app/Achievements/AchievementsManager.h"

#include "app/Achievements/AchievementsSettings.h"
#include "app/Saves/SavesManager.h"
#include "engine/Math/Saturating.h"
#include "engine/Storage/Preferences.h"
#include "helpers/GameServices/GameServicesManager.h"
#include "helpers/GameServices/GameServicesSettings.h"
#include "helpers/Utils/StableHash.h"

namespace quillrun {
namespace {

constexpr double CompletePercent = 100;

void UnlockOnce(const std::string& playerId, const std::string& gradeId) {
    // The player is part of the key, so a second account on the same device gets its own reports.
    const std::string flag = std::to_string(StableHash(playerId + "_" + gradeId));
    if (Preferences::current().GetInt(flag) == 1)
        return;
    // The callback holds its own copy of the flag, as it may run after this function has returned.
    // A failed report leaves the flag unset.
    GameServicesManager::Instance().ReportAchievementProgress(gradeId, CompletePercent, [flag](bool success) {
        if (success)
            Preferences::current().SetInt(flag, 1);
    });
}

} // namespace

void AchievementsManager::IncrementAchievementProgress(AchievementType type, int value) {
    const AchievementData* achievement = AchievementsSettings::AchievementWithType(type);
    if (value < 1 || !achievement)
        return;
    GameProgressData& progress = SavesManager::gameProgress();
    const int saved = progress.AchievementProgress(type);
    // With 40 saved, a report of 15 makes 55 if the achievement is cumulative and leaves 40 if
    // not.
    progress.UpdateAchievementProgress(type, achievement->cumulative ? SaturatingAdd(saved, value)
                                                                     : std::max(saved, value));
    CheckAchievementProgress(*achievement);
}

void AchievementsManager::ProcessAchievementsProgress() {
    for (const AchievementData& achievement : AchievementsSettings::Instance().achievements)
        CheckAchievementProgress(achievement);
}

void AchievementsManager::CheckAchievementProgress(const AchievementData& achievement) {
    const GameServicesManager& services = GameServicesManager::Instance();
    if (!services.isAuthenticated())
        return;
    const std::string playerId = services.playerId().value_or("");
    const int progress = SavesManager::gameProgress().AchievementProgress(achievement.type);
    // Every grade is compared on its own, so targets need not rise, and a grade without an id does
    // not hold up the next.
    for (int grade = 0; grade < std::ssize(achievement.grades); ++grade) {
        const std::optional<std::string> id = GameServicesSettings::AchievementId(achievement.type, grade);
        if (id && progress >= achievement.grades[grade].target)
            UnlockOnce(playerId, *id);
    }
}

} // namespace quillrun
