#pragma once

#include "app/Events/EventSeason/EventSeasonMissionType.h"
#include "app/UI/Events/EventScreen.h"

#include <array>

namespace quillrun {

class Countdown;
class Image;
class ProgressBar;
class RewardIcon;
class ScrollView;
class UISpriteEffect;

/// The progress towards the next step of the reward track, and that step's number on a box.
class EventSeasonCrownsBar final : public Component {
public:
    struct View {
        Ref<ProgressBar> bar;
        Ref<TextLocalizable> nextStep;
        Ref<Image> box;
    };

    explicit EventSeasonCrownsBar(View view) : _view(std::move(view)) {}

    void UpdateContent();
    /// Fills the bar up to the crowns gained: once to the end for each step reached on the way, and then to
    /// the remainder.
    void AnimateProgressValue();

    /// The number on the box: the step after the one reached, at most the step count.
    static int NextStepNumber();

private:
    View _view;
    /// The step reached as shown.
    int _prizeIndex = -1;
};

/// One mission's row: what to do, how far, the crowns it pays, and Claim once it is done. A closed row is 43
/// high and an open one 72.
class EventSeasonMissionCell final : public Component {
public:
    static constexpr float ClosedHeight = 43;
    static constexpr float OpenHeight = 72;

    struct View {
        Ref<Image> icon;
        Ref<TextLocalizable> description;
        Ref<ProgressBar> bar;
        Ref<TextLocalizable> crowns;
        Ref<Image> crown;
        Ref<Image> complete;
        Ref<ButtonExt> claim;
    };

    explicit EventSeasonMissionCell(View view) : _view(std::move(view)) {}

    void UpdateWithMissionData(EventSeasonMissionType type, int index);
    /// The crowns just paid: the crown turns into a check, and the row closes.
    void AnimatedRewardClaimAndDisable(int rewardValue);
    bool opened() const;
    ButtonExt& claim() const { return *_view.claim; }

private:
    void WhenDisabled() override { KillOwnTweens(KillMode::Complete); }

    View _view;
    /// The claim's animation is under way, and the row is not filled again until it ends.
    bool _claiming = false;
};

/// The three lists of missions, each under its header and the time to its refresh. The daily list ends with
/// its round, and a button for a new round once every daily mission is claimed.
class EventSeasonNodeMissions final : public Component {
public:
    struct Block {
        Ref<Node> rows;
        Ref<Countdown> timer;
        std::vector<Ref<EventSeasonMissionCell>> cells;
    };
    struct View {
        Ref<ScrollView> list;
        std::array<Block, 3> blocks;
        Ref<TextLocalizable> round;
        Ref<ButtonExt> newRound;
    };

    explicit EventSeasonNodeMissions(View view) : _view(std::move(view)) {}

    /// Builds the rows once, as many as each list has.
    void Initialize();
    void UpdateContent();
    /// Brings the first mission to claim into the middle, or the top when there is none.
    void UpdateContentAndAlign();
    void UpdateTimers();

    void BtnLeftPressed(EventSeasonMissionType type, int index);
    void BtnStartNewRoundPressed();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void AddMissingRows();

    View _view;
    bool _initialized = false;
};

/// The reward track as a ladder, the start at the bottom and the coin forge at the top. Each step has two
/// rewards, which can be claimed once the step is reached. The track is read from the event on every use.
class EventSeasonNodeRewards final : public Component {
public:
    struct Cell {
        Ref<Node> node;
        Ref<Image> box;
        Ref<TextLocalizable> number;
        /// Down to the step before: full once the step is reached.
        Ref<Image> line;
        std::array<Ref<ButtonExt>, 2> buttons;
        std::array<Ref<RewardIcon>, 2> rewards;
        std::array<Ref<Image>, 2> checks;
        std::array<Ref<Image>, 2> locks;
    };
    struct View {
        Ref<ScrollView> list;
        Ref<Node> ladder;
        Ref<Node> start;
        Ref<Image> startBox;
        Ref<Node> forge;
        Ref<ButtonExt> forgeButton;
        /// From the last step up to the forge: full once the last step is reached.
        Ref<Image> forgeLine;
        /// Lies over the ladder once the season is over: its rewards are then claimed all at once.
        Ref<Node> overlay;
        Ref<TextLocalizable> forgeCrowns;
        Ref<TextLocalizable> forgeCoins;
        Ref<TextLocalizable> forgeRate;
    };

    explicit EventSeasonNodeRewards(View view) : _view(std::move(view)) {}

    void Initialize();
    void UpdateContentAndAlignToCurrentCell(bool align);
    void UpdateContent() { UpdateContentAndAlignToCurrentCell(false); }
    void UpdateContentAndAlign() { UpdateContentAndAlignToCurrentCell(true); }
    void ScrollToCellAnimated(int cellIndex);
    void AnimateNextActiveCell();
    /// Plays the claim of one reward on its button and shows it claimed.
    void AnimateCellButton(int cellIndex, int btnIndex);

    /// Claims and grants one reward; answers the popup that shows it, or null.
    static Ref<Node> ClaimReward(int rewardIndex, int btnIndex);
    /// Pays the unminted crowns as coins; null when there are none.
    Ref<Node> ClaimCoinForgeReward();

    void BtnRewardPressed(int cellIndex, int btnIndex);
    void BtnCoinForgePressed();

    /// The unclaimed rewards of the steps reached, and the forge when it has crowns to pay.
    static int BadgeValue();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    /// A reveal cut short by the other tab is not finished; the track is shown afresh when the tab opens.
    void WhenDisabled() override { KillOwnTweens(); }
    void AddMissingCells();
    void ShowCells();
    void UpdateForge();
    Node& TargetRow() const;
    Tween ResizeBox(Image& box, float from, float to, float seconds) const;

    View _view;
    std::vector<Cell> _cells;
    /// The step that the ladder shows reached, and the one actually reached.
    int _lastUnlockedCell = -1;
    int _currentUnlockedCell = -1;
    bool _initialized = false;
};

/// The season pass: its missions and its reward track under the time left and the crowns bar. Once the
/// season's time is over only the track stays, and the footer claims all and completes the season.
class ScreenEventSeasonController final : public EventScreen {
public:
    struct View {
        EventScreen::Frame frame;
        Ref<EventSeasonCrownsBar> crownsBar;
        Ref<TextLocalizable> stepReached;
        Ref<ButtonExt> btnMissions;
        Ref<ButtonExt> btnRewards;
        Ref<EventSeasonNodeMissions> missions;
        Ref<EventSeasonNodeRewards> rewards;
    };

    explicit ScreenEventSeasonController(View view);

    /// 0 for missions, 1 for rewards.
    int contentIndex() const { return _contentIndex; }
    void SetContentIndex(int index);

    /// The back button is refused from the moment the season's time is over, on either face.
    bool canBeClosed() const override;

private:
    bool timeIsOver() const override;
    int timeLeft() const override;
    bool keepsFaceWhenTimeRunsOut() const override { return true; }
    bool closesAFrameLater() const override { return true; }
    std::string_view completeKey() const override;
    void UpdateContent() override;
    void UpdateTimers() override;
    void Complete() override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void ProcessScreenAfterShow(const std::string& openReason) override;
    void ProcessScreenBeforeClose() override;
    void EveryStep() override;

    /// Brings the footer up from below the screen, once it is first shown; on a screen still opening, as
    /// soon as it is open.
    void SlideFooterIn();
    void RevealNewSteps();
    void BtnMissionsPressed();
    void BtnRewardsPressed();
    void UpdateBadge();
    Routine ClaimAll();

    View _view;
    int _contentIndex = 0;
    Tween _footerSlide;
    bool _started = false;
    bool _shown = false;
    bool _footerWaits = false;
    /// The running face has seen the time run out, and the event has been told once.
    bool _timeRanOut = false;
};

ScreenEventSeasonController& ScreenEventSeasonTemplate(Node& root);
/// Seeks the gamepad's focus again once a tab's buttons have changed under it.
void RefreshSeasonFocus();
EventSeasonMissionCell& EventSeasonMissionCellTemplate(Node& rows);
/// Sparks that fly out from a claimed reward once, and go.
UISpriteEffect& EventSeasonClaimBurstTemplate(Node& root);
/// The step `index`, shown as its number.
EventSeasonNodeRewards::Cell EventSeasonRewardCellTemplate(Node& ladder, int index);

} // namespace quillrun
