#pragma once

#include "app/UI/Events/ScreenEventLeague.h"

namespace quillrun {

/// The skulls league: every skull of a story or arcade run counts, and the table pays by place.
class ScreenEventScullsController final : public ScreenEventLeague {
public:
    struct View {
        ScreenEventLeague::View league;
        /// The skulls of the last run.
        Ref<TextLocalizable> collected;
    };

    explicit ScreenEventScullsController(View view);

private:
    std::vector<EventPlayerData> sortedPlayers() const override;
    int liveScore() const override;
    int userRank() const override;
    Reward PrizeForPlace(int place) const override;
    int prizeMaskId() const override;
    bool hasNewScore() const override;
    void RedeemNewScore() override;
    void UpdateState() override;
    EventPrize CompleteAndPay() override;
    bool timeIsOver() const override;
    int timeLeft() const override;
    bool closesAFrameLater() const override { return true; }

    void WhenStarted() override;

    Ref<TextLocalizable> _collected;
};

ScreenEventScullsController& ScreenEventScullsTemplate(Node& root);

} // namespace quillrun
