/*
 * Runs the boss event: starting a game spends an attempt, pick-ups add damage to the saved state,
 * and completing turns a beaten boss into a prize. What is left of the boss is worked out from
 * damage and the tuned health, not stored.
 */
#include "app/Events/EventBoss/EventBoss.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Saves/SavesManager.h"
#include "engine/Math/Saturating.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(EventBossSettings);

float EventBoss::healthValue() {
    const int health = settings().bossHealth;
    // 3 hits of 12 leave 0.75. A boss with 0 health and no damage counts as finished, which avoids
    // dividing by 0.
    return finished() ? 0 : 1 - static_cast<float>(damage()) / static_cast<float>(health);
}

int EventBoss::bossIndex() {
    // With 3 bosses, event index 4 shows boss 1, and boss 2 once completed.
    return (eventIndex() + (state().completed ? 1 : 0)) % std::max(settings().bossesCount, 1);
}

void EventBoss::StartGame(bool video) {
    if (!isAvailable())
        return;
    SpendAttempt(video);
    state().attemptsAll = SaturatingAdd(attemptsAll(), 1);
}

/// The result is read first: completing may begin the next occurrence, with an unhurt boss.
EventPrize EventBoss::CompleteAndPay() {
    const bool beaten = finished();
    if (damage() > 0)
        AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::CompleteBoss, 1);
    Complete();
    return beaten ? EventPrize::EpicChest() : EventPrize();
}

void EventBoss::IncrementDamage(int value) {
    if (!inProgress())
        return;
    // Remembered before the hit, so that further hits on a beaten boss don't count another defeat.
    const bool wasAlive = !finished();
    state().damage = std::min(SaturatingAdd(damage(), value), settings().bossHealth);
    if (wasAlive && finished())
        ++SavesManager::gameProgress().bossesDefeated;
    OnHealthChanged.Raise();
}

} // namespace quillrun
