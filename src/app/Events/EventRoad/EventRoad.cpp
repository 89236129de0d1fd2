/*
 * Moves the player and the rivals over the board and hands out its chests. Both kinds of walker go
 * through Reach, which caps the position and ends the race. The player's roll shows at once, while
 * a rival's last roll stays pending, with score1 apart from score, until RedeemBotPosition settles
 * it, on request or before that rival's next roll.
 */
#include "app/Events/EventRoad/EventRoad.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataManager.h"
#include "app/Events/Indexes.h"
#include "app/Events/RivalClock.h"
#include "engine/Math/Saturating.h"

namespace quillrun {

void EventRoad::IncrementDices(int value) {
    state().dices = SaturatingAdd(state().dices, value);
    OnDicesChanged.Raise();
}

void EventRoad::IncrementUserPosition(int value) {
    EventPlayerData* player = userRecord();
    if (!inProgress() || !player || !started() || finished())
        return;
    player->ts1 = QvTimeManager::UnixUtcNow();
    player->score1 = Reach(player->score1 + value);
    player->ShowLiveScore();
}

void EventRoad::ResetUserPosition(int value) {
    // Leaves the times alone, so a jump keeps the time of the roll that led to it.
    if (EventPlayerData* player = userRecord())
        player->score = player->score1 = Reach(value);
}

bool EventRoad::IsChestAvailable(int index) {
    return std::ranges::count(state().chests, index) == 0;
}

void EventRoad::RedeemChest(int index) {
    if (IsChestAvailable(index))
        state().chests.push_back(index);
}

EventPrize EventRoad::PayChest(int index) {
    if (!IsIndex(index, settings().stepsCount()) || !settings().steps[index].hasChest ||
        !IsChestAvailable(index))
        return {};
    RedeemChest(index);
    // On a board of 30 steps the last chest has index 29, and the player who takes it stands at
    // 30.
    if (userPosition() == settings().stepsCount())
        return EventPrize::EpicChest();
    DataManager::Instance().IncrementChestsCount(1, "ev_fortune_screen", "ev_fortune_step");
    return {EventPrize::NoPlace, {RewardType::Chest, 1}, EventPrize::NoMask};
}

void EventRoad::CompleteAndCount() {
    if (userPosition() > 0)
        AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::CompleteFortuneMaze, 1);
    Complete();
}

void EventRoad::RedeemBotPosition(int index) {
    if (IsIndex(index, std::ssize(players())))
        RedeemBotPosition(state().players[index]);
}

void EventRoad::RedeemBotPosition(EventPlayerData& bot) {
    const bool pending = bot.score != bot.score1;
    // A position of 0 gives index -1, which has no step to settle.
    if (const int index = bot.score1 - 1; pending && IsIndex(index, settings().stepsCount())) {
        const EventRoadStep& step = settings().steps[index];
        if (step.hasChest)
            RedeemChest(index);
        // One jump at most is followed: both scores are equal afterwards, so the target step's own
        // chest or jump is not looked at.
        if (step.goToStep > 0)
            bot.score1 = Reach(step.goToStep);
    }
    bot.ShowLiveScore();
}

/// Where a walker who heads for that position stops. The last step ends the race, however it is reached.
int EventRoad::Reach(int position) {
    if (position >= settings().stepsCount())
        state().finished = true;
    return std::min(position, settings().stepsCount());
}

void EventRoad::UpdateBotsScores() {
    RivalClock::Run("EventRoad", state().players, state().finished, [](EventPlayerData& rival) {
        rival.period = settings().BotsRandomPlayPeriod(rival.grade);
        rival.ts1 = SaturatingAdd(rival.ts1, rival.period);
        // Each roll starts from where the previous one ended after its jump. The race is tested
        // again inside the loop because that jump may itself reach the last step.
        for (int dice = settings().BotsRandomScoreIncrement(rival.grade); dice > 0 && !finished(); --dice) {
            RedeemBotPosition(rival);
            if (!finished())
                rival.score1 = Reach(rival.score1 + EventRange{1, Settings::DieFaces}.randomValue());
        }
    });
    OnPositionsChanged.Raise();
}

} // namespace quillrun
