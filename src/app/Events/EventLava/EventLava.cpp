/*
 * Runs the tower from the draw of players and floors to the payout. Each result raises
 * stagesPlayed, and with it the score1 of those who survived. Whoever falls keeps the old score1,
 * so that one number tells both who is still in and on which floor the others were lost.
 */
#include "app/Events/EventLava/EventLava.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataManager.h"
#include "app/Events/BotsSettings.h"
#include "app/Events/DrawPool.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {
namespace {

/// A story with more stages than this lends the tower only its later ones.
constexpr int LongStory = 120;
constexpr int FirstLateStage = 101;

} // namespace

QUILLRUN_SETTINGS_ASSET(EventLavaSettings);

int EventLava::activeStage() {
    const std::vector<int>& stages = state().stages;
    // At the top stagesPlayed equals the number of stages, one past the last index, hence the
    // clamp.
    return stages.empty() ? 0 : stages[std::clamp(stagesPlayed(), 0, static_cast<int>(stages.size()) - 1)];
}

int EventLava::GravesValue(int index) {
    return static_cast<int>(std::ranges::count(players(), index, &EventPlayerData::score1));
}

void EventLava::StartLavaStage() {
    if (!completed())
        state().started = true;
}

void EventLava::CompleteActiveStage(bool success) {
    if (completed())
        return;
    EventLavaState& tower = state();
    tower.started = false;
    tower.animate = true;
    for (EventPlayerData& player : tower.players) {
        // Only those level with stagesPlayed are still climbing, so the counter may rise only
        // after this loop. At 3, a survivor goes to 4 while a loser stays at 3, where
        // GravesValue(3) counts them.
        if (player.score1 == tower.stagesPlayed &&
            (player.you ? success : Random::Value() <= settings().botsWinRate))
            ++player.score1;
    }
    ++tower.stagesPlayed;
}

void EventLava::RedeemNewStage() {
    state().animate = false;
    // Until this point score holds the standing before the last stage, which lets the screen show
    // the change.
    for (EventPlayerData& player : state().players)
        player.score = player.score1;
}

bool EventLava::canBePlayed() const {
    return StagesLoader::Instance().stagesCount() > 0;
}

void EventLava::SetUpOccurrence() {
    state().players =
        BotsSettings::CreatePlayers(settings().playersCount, state().ts, settings().userIndex());
    const int storyCount = StagesLoader::Instance().stagesCount();
    // A story of 120 stages is drawn from index 0, one of 121 from index 101.
    DrawPool candidates("story stages", Indexes(storyCount, storyCount > LongStory ? FirstLateStage : 0));
    for (int floor = 0; floor < settings().stagesCount; ++floor)
        state().stages.push_back(candidates.Draw());
}

void EventLava::ResumeOccurrence() {
    if (state().started)
        CompleteActiveStage(false);
}

/// The share is read first: completing may begin the next occurrence at once, with a new field.
EventPrize EventLava::CompleteAndPay() {
    // The share is a whole number: 10000 among 3 survivors pays 3333 each, and the remaining coin
    // goes to nobody.
    const int coins = finished() && !failed() ? reward() : 0;
    Complete();
    if (coins <= 0)
        return {};
    AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::CompleteLava, 1);
    DataManager::Instance().ChangeCoinsCountBy(coins, "reward", "ev_lava.complete", false);
    return {EventPrize::NoPlace, {RewardType::Coins, coins}, EventPrize::NoMask};
}

} // namespace quillrun
