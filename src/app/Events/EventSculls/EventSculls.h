#pragma once

#include "app/Events/EventLeague.h"
#include "app/Events/EventSculls/EventScullsSettings.h"
#include "app/Events/EventSculls/EventScullsState.h"
#include "core/Constants/Tags.h"

namespace quillrun {

/// The skulls league, in which every skull of a story or arcade run adds to the player's score.
class EventSculls final : public EventLeague<EventSculls, EventScullsState, EventScullsSettings> {
public:
    static constexpr std::string_view LogName = "EventSculls";
    static constexpr AchievementType CompletionAchievement = AchievementType::CompleteDruskLeague;
    /// The league's name in the labels of its rewards.
    static constexpr std::string_view RewardName = "drusk_league";

    /// The skulls of the present run, or of the last until a table has shown them.
    static int currentScore() { return state().score; }
    /// Every skull credited in this occurrence.
    static int score() { return activeUser().score1; }
    /// The score that a place is earned with, which the table may not show yet.
    static int liveScore() { return score(); }
    static bool completesSilently() { return score() == 0; }
    static bool hasNewsAfterRun() { return currentScore() > 0; }

    /// Due before every story or arcade run while `started`, or the last run's skulls count twice.
    static void StartGame();
    static void IncrementScore(int value);
    /// The pick-up of a run that this event counts, and the hand-over of one from the HUD.
    static constexpr std::string_view PickupTag = Tags::Scull;
    static void CollectPickup(int count) { IncrementScore(count); }
    /// Credits the run's skulls.
    static void FinishGame();
    static void RedeemNewScore() { RaiseShownScore(); }
    static void RedeemCollectedSculls() { state().score = 0; }
    /// Brings the opponents up to now, or to the end of the occurrence.
    static void UpdateState();

private:
    void WhenCreated() override;
    int DrawFirstScore(int grade) const override { return settings().BotsRandomScoreIncrement(grade); }
};

} // namespace quillrun
