/*
 * Plugs the snake event into the shared league screen: the base builds the table, runs the climb
 * and hands out the reward, while this class answers for scores, ranks, prizes and time, and adds
 * a block of lives.
 */
#pragma once

#include "app/UI/Events/ScreenEventLeague.h"

namespace quillrun {

class LivesBlock;

/// The snake league: each participant's best snake run, counted in the occurrence's food. A run costs a life.
class ScreenEventSnakeController final : public ScreenEventLeague {
public:
    struct View {
        ScreenEventLeague::View league;
        Ref<LivesBlock> lives;
    };

    explicit ScreenEventSnakeController(View view);

private:
    std::vector<EventPlayerData> sortedPlayers() const override;
    int liveScore() const override;
    int ScoreOf(const EventPlayerData& player) const override;
    // Counts from 0, while `PrizeForPlace` counts from 1. The climb reads it right after
    // `RedeemNewScore`, so it must already reflect the redeemed score.
    int userRank() const override;
    Reward PrizeForPlace(int place) const override;
    int prizeMaskId() const override;
    bool hasNewScore() const override;
    void RedeemNewScore() override;
    void UpdateState() override;
    EventPrize CompleteAndPay() override;
    bool timeIsOver() const override;
    int timeLeft() const override;
    bool canPlay() const override;
    void UpdateContent() override;
    void UpdateTimers() override;
    void Play() override;

    void UpdateLives();

    Ref<LivesBlock> _lives;
};

ScreenEventSnakeController& ScreenEventSnakeTemplate(Node& root);

} // namespace quillrun
