#pragma once

#include "app/Events/EventLeague.h"
#include "app/Events/EventSnake/EventSnakeSettings.h"
#include "app/Events/EventSnake/EventSnakeState.h"
#include "app/Events/WithAttempts.h"
#include "core/Constants/Tags.h"

namespace quillrun {

/// The snake league, in which the player's score is the food eaten in their best snake run.
class EventSnake final : public WithAttempts<EventLeague<EventSnake, EventSnakeState, EventSnakeSettings>,
                                             GameState::EventSnake> {
public:
    static constexpr std::string_view LogName = "EventSnake";
    static constexpr AchievementType CompletionAchievement = AchievementType::CompleteSnake;
    /// The league's name in the labels of its rewards.
    static constexpr std::string_view RewardName = "event_snake";

    static int bestScore() { return activeUser().score; }
    /// That of the present run, or of the last until RedeemNewScore.
    static int gameScore() { return activeUser().score1; }
    /// A run that beat the best counts before the table has shown it.
    static int liveScore() { return std::max(bestScore(), gameScore()); }
    static int playedGames() { return state().playedGames; }
    static Sprite foodSprite();

    static bool isHighlighted() { return timeIsOver() || (inProgress() && hasAttemptsLeft()); }
    /// A run that the table has not shown yet earns a place too.
    static bool completesSilently() { return bestScore() <= 0 && gameScore() <= 0; }

    static void StartGame(bool video);
    static void IncrementScore(int value);
    /// The pick-up of a run that this event counts, and the hand-over of one from the HUD.
    static constexpr std::string_view PickupTag = Tags::SnakeFood;
    static void CollectPickup(int count) { IncrementScore(count); }
    static void FinishGame();
    /// Keeps the last run if it is the best, and clears it.
    static void RedeemNewScore();
    /// Brings the opponents up to now, or to the end of the occurrence.
    static void UpdateState();

private:
    int DrawFirstScore(int grade) const override;
};

} // namespace quillrun
