#pragma once

#include "app/Data/Reward.h"
#include "app/Events/EventPlayerData.h"
#include "app/Events/EventPrize.h"
#include "app/UI/Events/EventScreen.h"

#include <array>

namespace quillrun {

class Image;
class ScreenEventTableCell;
class ScrollView;

/// The base of the two league screens: the whole table with what each place wins, scrolled to the player's
/// row. Play starts an arcade run; once the time is over, Complete pays the player's place. Points won since
/// the table was last seen make the player's row climb past the rivals it has overtaken.
///
/// A league with lives shows a `LivesBlock` of its own, and answers `canPlay`.
class RewardIcon;

class ScreenEventLeague : public EventScreen {
public:
    struct View {
        EventScreen::Frame frame;
        Ref<ScrollView> table;
        /// Adds a row at the end of the table.
        std::function<ScreenEventTableCell&(Node& list)> addRow;
        /// The avatars of places 1, 2 and 3.
        std::array<Ref<Image>, 3> podium;
        /// What each of those places wins; null where the podium shows the avatars alone.
        std::array<Ref<RewardIcon>, 3> podiumRewards;
    };

    /// Rows in the order of their places.
    const std::vector<Ref<ScreenEventTableCell>>& rows() const { return _rows; }
    bool climbing() const { return _climbing; }
    /// What the podium shows of a place's prize, from 1.
    const RewardIcon& podiumReward(int place) const {
        return *_view.podiumRewards[static_cast<std::size_t>(place - 1)];
    }

protected:
    /// Play leads to `runState`; `rewardName` names the event to the reward's analytics.
    ScreenEventLeague(View view, GameState eventId, GameState runState, std::string popupId,
                      std::string rewardName);

    // What the league answers.

    virtual std::vector<EventPlayerData> sortedPlayers() const = 0;
    /// The player's score as it counts now, which the table may not show yet.
    virtual int liveScore() const = 0;
    /// What a row shows: the player's live score, and the others' shown scores.
    virtual int ScoreOf(const EventPlayerData& player) const {
        return player.you ? liveScore() : player.score;
    }
    /// From 0, by the scores the table shows.
    virtual int userRank() const = 0;
    virtual Reward PrizeForPlace(int place) const = 0;
    /// -1 for none.
    virtual int prizeMaskId() const = 0;
    virtual bool hasNewScore() const = 0;
    /// Lets the table show the live score.
    virtual void RedeemNewScore() = 0;
    /// Brings the opponents up to now.
    virtual void UpdateState() = 0;
    /// Completes the league and pays the player's place.
    virtual EventPrize CompleteAndPay() = 0;

    void ProcessScreenAfterShow(const std::string& openReason) override;
    void UpdateContent() override;
    void Complete() override;

private:
    void BuildTable();
    void ShowPodium();
    void ShowPlace(ScreenEventTableCell& row, int place) const;
    int playerIndex() const;
    Routine Climb();

    View _view;
    std::string _rewardName;
    std::vector<Ref<ScreenEventTableCell>> _rows;
    /// Lasts as long as the rows of one table.
    LifetimeScope _table;
    bool _climbing = false;
    bool _built = false;
};

/// The first three of the table, the winner raised in the middle, with what each wins when `withPrizes`.
void AddPodium(Node& page, ScreenEventLeague::View& view, bool withPrizes);

} // namespace quillrun
