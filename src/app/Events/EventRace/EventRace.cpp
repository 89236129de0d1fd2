/*
 * Keeps score in the flag race and pays for its result. The player's pick-ups and the rivals'
 * timed plays both go through AddFlags, which changes the live score alone, so IsScoreChanged can
 * tell that the shown one lags behind. Reaching the target there sets the finished flag that
 * CompleteAndPay later requires for a prize.
 */
#include "app/Events/EventRace/EventRace.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataManager.h"
#include "app/Events/Indexes.h"
#include "app/Events/League.h"
#include "app/Events/RivalClock.h"
#include "engine/Math/Saturating.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {
namespace {

void AddFlags(EventRaceState& race, EventPlayerData& racer, int flags) {
    const int target = EventRaceSettings::Instance().flagsTarget;
    // The cap makes the equality test below enough: with a target of 50, 5 flags on top of 48 give
    // 50, not 53.
    racer.score1 = std::min(SaturatingAdd(racer.score1, flags), target);
    if (racer.score1 == target)
        race.finished = true;
}

} // namespace

QUILLRUN_SETTINGS_ASSET(EventRaceSettings);

bool EventRace::IsScoreChanged() {
    return inProgress() && std::ranges::any_of(players(), [](const EventPlayerData& racer) {
               return racer.score1 > racer.score;
           });
}

EventPrize EventRace::CompleteAndPay() {
    if (realScore() > 0)
        AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::CompleteBlastOff, 1);
    const bool raceWon = finished();
    const int place = realRank();
    Complete();
    // Places count from 0, so 2 is the third and last paid one.
    if (!raceWon || place > 2)
        return {};
    if (place == 0)
        return {place, {RewardType::ChestEpic, 1}, League::DrawPrizeMask()};
    const int coins = place == 1 ? settings().coinsValue2 : settings().coinsValue3;
    DataManager::Instance().ChangeCoinsCountBy(coins, "reward", "ev_race.complete", false);
    return {place, {RewardType::Coins, coins}, EventPrize::NoMask};
}

void EventRace::IncrementFlags(int value) {
    EventPlayerData* player = userRecord();
    if (!inProgress() || !player)
        return;
    player->ts1 = QvTimeManager::UnixUtcNow();
    AddFlags(state(), *player, value);
    OnScoreChanged.Raise();
}

void EventRace::UpdateBotsScores() {
    RivalClock::Run("EventRace", state().players, state().finished, [](EventPlayerData& rival) {
        // The play is stamped with the period drawn earlier, before a new one replaces it: 1000
        // and 60 give 1060.
        rival.ts1 = SaturatingAdd(rival.ts1, rival.period);
        rival.period = settings().BotsRandomPlayPeriod(rival.grade);
        AddFlags(state(), rival, settings().BotsRandomScoreIncrement(rival.grade));
    });
}

int EventRace::HeadStart(int index) const {
    constexpr int ByLane[EventRaceSettings::playersCount] = {0, 2, 3, 1, 0};
    return IsIndex(index, std::ssize(ByLane)) ? ByLane[index] : 0;
}

} // namespace quillrun
