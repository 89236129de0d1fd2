/*
 * Runs the season event's screen inside the shell under a test-controlled clock and checks which
 * tab and footer it opens with, what its claims pay and how its animations progress. The saved
 * season state is shared by the tests, the event's static functions and the screen, so a test
 * usually edits that state first and then opens the screen to see how it responds. Tests about the
 * season's end move the clock past the end; most then update the event's status before opening,
 * while one lets the open screen notice by itself. Payments are compared as differences in coins,
 * and sounds by how often the audio platform played them.
 */
#include "app/Events/EventSeason/EventSeason.h"
#include "app/UI/Events/EventSeason/ScreenEventSeasonController.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Kit/ProgressBar.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"
#include "tests/app/UI/ShellTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quillrun {
namespace {

/// Noon UTC on 26 December 2026, the twelfth day of a season of fourteen.
constexpr double SeasonRunning = 1'798'290'000;
// In seconds, the unit in which the clock is advanced.
constexpr int Day = 86'400;

// Starts each test with the tutorial complete and a season in progress. The helpers are static
// where they need just the shell or the saved progress.
class ScreenEventSeasonTest : public ShellTest {
protected:
    ScreenEventSeasonTest() : ShellTest(SeasonRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        EventSeason::UpdateStatus();
        ASSERT_TRUE(EventSeason::inProgress());
        // The tests unlock up to four steps and read the rewards at indexes 0 to 3, so a shorter
        // track would put them out of range.
        ASSERT_GE(season().rewards.size(), 4u);
    }

    // Opens the screen without an animation and lets it settle, so one-time effects of opening may
    // be over on return. Tests that watch those effects change the game state themselves. A failed
    // assertion here leaves this helper, not the calling test.
    void OpenScreen() {
        shell().ChangeGameState(GameState::EventSeason, ChangeScreenAnimation::None);
        Settle();
        ASSERT_EQ(shell().gameState(), GameState::EventSeason);
    }

    // A reference into the saved progress, so a write through it changes the very state that the
    // event and the screen work on.
    static EventSeasonState& season() { return SavesManager::gameProgress().eventSeasonState; }
    // Looks the controller up on each call, because leaving and reopening puts another screen in
    // place. It dereferences the result unchecked, so the season's screen must be the active one.
    static ScreenEventSeasonController& Screen() {
        return *shell().activeScreen()->node().Get<ScreenEventSeasonController>();
    }
    // Adds the buffered coins to the counted ones, so a payment is seen whichever of the two it
    // has reached.
    static int Coins() {
        const GameProgressData& progress = SavesManager::gameProgress();
        return progress.coinsCount + progress.coinsBuffer;
    }
    // A name that isn't found counts as not shown, so expecting false doesn't prove that the node
    // exists. Check the spelling of a name used that way.
    static bool Shows(std::string_view name) {
        const Node* node = shell().activeScreen()->node().Find(name);
        return node && node->active();
    }
    // Without an entry for this achievement the result is 0, the same as an entry with no
    // progress.
    static int SeasonsCompleted() {
        for (const AchievementProgressData& progress : SavesManager::gameProgress().achievementsProgress)
            if (progress.type == AchievementType::CompleteDruskSeason)
                return progress.value;
        return 0;
    }
    /// Crowns enough for the first `steps` steps.
    static int CrownsFor(int steps) {
        // The settings hold the price of each single step, so reaching a step costs the sum up to
        // it. For steps of 5 and 7 crowns, two steps need 12; zero steps need 0. The argument
        // mustn't exceed the number of reward pairs.
        int crowns = 0;
        for (int step = 0; step < steps; ++step)
            crowns += EventSeason::Settings::Instance()
                          .rewardsPairs[static_cast<std::size_t>(step)]
                          .crownsToUnlockStep;
        return crowns;
    }
    // Sets the crowns to the exact total for these steps. The previous count is made equal, so the
    // screen has no newly reached steps to reveal; a test that wants a reveal lowers the previous
    // count afterwards.
    static void Unlock(int steps) {
        season().crownsCount = CrownsFor(steps);
        season().crownsPrevious = season().crownsCount;
    }
    /// Plain rewards whose popups close with their Claim button.
    static void CoinsTrack() {
        // Values rise by one along the track, first across a step's rewards and then on to the
        // next step. With two rewards a step, step 0 holds 10 and 11, step 1 holds 12 and 13.
        // Distinct amounts let a coin total tell which rewards were paid. Each reward is replaced
        // whole, its claimed mark included, so call this before marking any as claimed.
        int coins = 10;
        for (EventSeasonRewardsPair& pair : season().rewards)
            for (EventSeasonReward& reward : pair.rewards)
                reward = {.type = RewardType::Coins, .value = coins++};
    }
    // Presses Claim on whatever popup is on top at each check until the condition holds, since
    // claiming several rewards can bring up one popup after another. The press is raised directly
    // on the button, without a touch, and popups without a Claim button are left alone.
    void CloseRewardPopups(const std::function<bool()>& done) {
        ASSERT_TRUE(RunUntil(
            [&] {
                if (Node* popup = shell().topPopup())
                    if (Node* claim = popup->Find("Claim"))
                        claim->Get<ButtonExt>()->onClick().Raise();
                return done();
            },
            30));
    }
};

TEST_F(ScreenEventSeasonTest, OpensOnMissionsToClaimBeforeRewardsToClaim) {
    // A finished mission wins over a reward waiting on the track. With no finished mission, one
    // unlocked step leads to tab 1, and with neither the screen falls back to tab 0.
    struct Case {
        bool missionDone;
        int stepsUnlocked;
        int tab;
    };
    for (const Case& c : {Case{true, 1, 0}, Case{false, 1, 1}, Case{false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.missionDone << " " << c.stepsUnlocked);
        season().missionsWeek.at(0).value = c.missionDone ? 1'000'000 : 0;
        Unlock(c.stepsUnlocked);
        OpenScreen();
        EXPECT_EQ(Screen().contentIndex(), c.tab);
        EXPECT_EQ(Shows("MissionsTab"), c.tab == 0);
        EXPECT_EQ(Shows("RewardsTab"), c.tab == 1);
        EXPECT_TRUE(Shows("CrownsBar"));
        EXPECT_FALSE(Shows("EventAction")) << "a running season has no footer";
        // Leaves the screen so that the next case opens it afresh; the tab is chosen on opening.
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        Settle();
    }
}

/// A row's description may take two lines beside its icon, but keeps the size of the other rows' in every
/// language.
TEST_F(ScreenEventSeasonTest, EveryMissionIsDescribedAtFullSizeInEveryLanguage) {
    OpenScreen();
    TextLocalizable& description = *Screen().node().Find("Mission")->GetInChildren<TextLocalizable>();
    for (const std::string& language : LocalizationManager::Instance().languages()) {
        LocalizationManager::Instance().SetLanguage(language);
        // Walks the enumeration by number up to and including the named last value. A mission
        // added after that value wouldn't be covered until this bound is moved.
        for (int id = 0; id <= static_cast<int>(EventSeasonMissionId::UseShieldAgainstDart); ++id) {
            description.setLocalizableKey("str.season.mission." +
                                          ToString(static_cast<EventSeasonMissionId>(id)));
            // One frame lets the label lay out its new text before its drawn size is read.
            RunFrames(1);
            // A drawn size below the set one would mean that the text had been shrunk to fit.
            EXPECT_EQ(description.drawnFontSize(), description.fontSize())
                << language << " " << description.text();
            EXPECT_FALSE(description.overflows()) << language << " " << description.text();
        }
    }
}

TEST_F(ScreenEventSeasonTest, ClaimingAMissionPaysItsCrownsAndClosesItsRow) {
    // A value far above a mission's goal marks the first weekly mission as finished, so there is a
    // Claim button to find.
    season().missionsWeek.at(0).value = 1'000'000;
    OpenScreen();
    Node* claim = nullptr;
    for (ButtonExt* button : Scene::FindAll<ButtonExt>())
        if (button->node().name() == "Claim" && button->node().active())
            claim = &button->node();
    ASSERT_NE(claim, nullptr);
    // The button sits two levels below its row. The row is kept by reference because its height
    // and icons are read again after the claim.
    Node& row = *claim->parent()->parent();
    EXPECT_EQ(row.size().y, EventSeasonMissionCell::OpenHeight);
    Tap("Claim");
    EXPECT_TRUE(season().missionsWeek.at(0).claimed);
    // No crowns were given beforehand, so the total after the claim is exactly one weekly reward.
    EXPECT_EQ(season().crownsCount,
              EventSeason::Settings::Instance().MissionReward(EventSeasonMissionType::Weekly));
    EXPECT_EQ(claim->Get<ButtonExt>()->state(), ButtonExtState::Disabled) << "a second press pays nothing";
    // The row closes over time, so its height and icons are read after a second, while the claim
    // and the disabled button are checked at once.
    RunSeconds(1);
    EXPECT_EQ(row.size().y, EventSeasonMissionCell::ClosedHeight);
    EXPECT_FALSE(claim->active());
    EXPECT_TRUE(row.Find("Check")->active()) << "the crown has turned into a check";
    EXPECT_FALSE(row.Find("Crown")->active());
}

/// The daily list is drawn again when its time comes while the tab is shown, and its round starts over.
TEST_F(ScreenEventSeasonTest, TheDailyRefreshOnTheOpenTabRedrawsTheListAndItsRound) {
    // With the whole daily list claimed, a further round can start, which takes the round from 1
    // to 2 before the screen opens.
    for (EventSeasonMission& mission : season().missionsDay)
        mission.claimed = true;
    EventSeason::StartNewDailyRound();
    ASSERT_EQ(EventSeason::dailyMissionsRound(), 2);
    OpenScreen();
    ASSERT_EQ(Screen().contentIndex(), 0);
    const TextLocalizable& round =
        *shell().activeScreen()->node().Find("Round")->GetInChildren<TextLocalizable>();
    ASSERT_EQ(round.parameters().texts().at(0), "2");
    const int daily = EventSeason::timeToRefreshDailyMissions();
    // One second past the refresh time, so the moment has surely passed; the next frames let the
    // open screen notice it. The label found earlier is read again, so its text has to change in
    // place.
    platform.clock().Advance(daily + 1);
    RunFrames(3);
    EXPECT_EQ(EventSeason::dailyMissionsRound(), 1);
    EXPECT_EQ(round.parameters().texts().at(0), "1");
    EXPECT_GT(EventSeason::timeToRefreshDailyMissions(), 0);
}

// Calls the reward handler directly rather than through a button, so the handler itself must turn
// down a repeated claim and a step not yet reached. Step 0's second column is worth 11 coins, and
// that is the whole gain after three calls.
TEST_F(ScreenEventSeasonTest, ARewardOfAReachedStepIsGrantedOnce) {
    CoinsTrack();
    Unlock(1);
    OpenScreen();
    ASSERT_EQ(Screen().contentIndex(), 1);
    const int coins = Coins();
    EventSeasonNodeRewards& rewards =
        *shell().activeScreen()->node().Find("RewardsTab")->Get<EventSeasonNodeRewards>();
    rewards.BtnRewardPressed(0, 1);
    rewards.BtnRewardPressed(0, 1);
    rewards.BtnRewardPressed(2, 0);
    EXPECT_TRUE(EventSeason::RewardClaimed(0, 1));
    EXPECT_FALSE(EventSeason::RewardClaimed(0, 0));
    EXPECT_FALSE(EventSeason::RewardClaimed(2, 0)) << "a step not reached is locked";
    EXPECT_EQ(Coins(), coins + 11);
}

TEST_F(ScreenEventSeasonTest, StepsReachedSinceTheTrackWasShownAreRevealedOneByOne) {
    // Four steps are reached but the track was last shown with two, which leaves steps 2 and 3 to
    // reveal. The first two have their rewards claimed, so what remains to claim lies on the new
    // steps.
    Unlock(4);
    season().crownsPrevious = CrownsFor(2);
    for (int step = 0; step < 2; ++step)
        for (EventSeasonReward& reward : season().rewards[static_cast<std::size_t>(step)].rewards)
            reward.claimed = 1;
    // Opened without settling, because settling could run past the start of the reveal that the
    // next checks look at.
    shell().ChangeGameState(GameState::EventSeason, ChangeScreenAnimation::None);
    RunFrames(2);
    ASSERT_EQ(Screen().contentIndex(), 1);
    const auto available = [](int step) {
        return shell()
                   .activeScreen()
                   ->node()
                   .Find(fmt::format("Step{}", step))
                   ->Find("Free")
                   ->Get<ButtonExt>()
                   ->state() == ButtonExtState::Normal;
    };
    const auto line = [](int step) {
        return shell()
            .activeScreen()
            ->node()
            .Find(fmt::format("Step{}", step))
            ->Find("Line")
            ->Get<Image>()
            ->fillAmount();
    };
    // Both steps are already paid for in crowns, yet their buttons wait for the reveal to reach
    // them.
    EXPECT_FALSE(available(2));
    EXPECT_FALSE(available(3));
    EXPECT_EQ(line(1), 1);
    EXPECT_LT(line(2), 1) << "the line fills as the step is revealed";
    EXPECT_EQ(season().crownsPrevious, season().crownsCount) << "the next display starts from here";
    ASSERT_TRUE(RunUntil([&] { return available(2); }, 3));
    EXPECT_EQ(line(2), 1);
    EXPECT_FALSE(available(3)) << "one step at a time";
    EXPECT_EQ(line(3), 0);
    ASSERT_TRUE(RunUntil([&] { return available(3); }, 3));
    EXPECT_EQ(line(3), 1);
}

/// Past the last step the forge turns the crowns not yet paid for into coins, once.
TEST_F(ScreenEventSeasonTest, TheForgePaysTheCrownsOnceWithItsSound) {
    // All steps are reached and five crowns lie beyond them. The payment covers the whole crown
    // count times the rate, not just those five, since none has been minted yet. The second press
    // adds neither coins nor a sound.
    Unlock(static_cast<int>(season().rewards.size()));
    season().crownsCount += 5;
    season().crownsPrevious = season().crownsCount;
    OpenScreen();
    Screen().SetContentIndex(1);
    const int coins = Coins();
    const int paid = EventSeason::Settings::Instance().crownsToCoinsRate * season().crownsCount;
    EventSeasonNodeRewards& rewards =
        *shell().activeScreen()->node().Find("RewardsTab")->Get<EventSeasonNodeRewards>();
    rewards.BtnCoinForgePressed();
    rewards.BtnCoinForgePressed();
    EXPECT_EQ(Coins(), coins + paid);
    EXPECT_EQ(season().crownsMinted, season().crownsCount);
    EXPECT_EQ(platform.audio().CountPlayed("ui/forge"), 1);
}

/// The season runs out on the open screen with a step's rewards unclaimed: the footer offers to claim them.
/// The season counts its last day down as a clock, where the other event screens give two units.
TEST_F(ScreenEventSeasonTest, TheLastDayIsCountedDownAsAClock) {
    // Leaves 7205 seconds, two hours and five seconds, well inside the last day.
    platform.clock().Advance(EventSeason::timeLeft() - 2 * 3600 - 5);
    OpenScreen();
    std::vector<std::string> keys;
    for (const TextLocalizable* text :
         shell().activeScreen()->node().Find("TimeLine")->GetAllInChildren<TextLocalizable>())
        keys.push_back(text->localizableKey());
    EXPECT_THAT(keys, testing::Contains("str.time.hms"));
    EXPECT_THAT(keys, testing::Not(testing::Contains("str.time.hm")));
}

/// The time runs out on the open screen: it keeps its running face and says that the time is over. The back
/// button is refused from then on; the close button leaves a frame after its press, and on the way to the
/// main menu the season's screen comes back with the finished face, which offers to claim all.
TEST_F(ScreenEventSeasonTest, TimeRunningOutOnTheScreenKeepsItsFaceUntilItOpensAgain) {
    Unlock(1);
    OpenScreen();
    ASSERT_TRUE(Screen().canBeClosed());
    // The status isn't updated by hand here: the frames that follow have to bring the open screen
    // to notice the end.
    platform.clock().Advance(EventSeason::timeLeft() + 60);
    RunFrames(2);
    ASSERT_TRUE(EventSeason::timeIsOver());
    EXPECT_TRUE(Shows("Tabs"));
    EXPECT_TRUE(Shows("CrownsBar"));
    EXPECT_FALSE(Shows("EventAction"));
    EXPECT_TRUE(Shows("Close"));
    std::vector<std::string> keys;
    for (const TextLocalizable* text :
         shell().activeScreen()->node().Find("TimeLine")->GetAllInChildren<TextLocalizable>())
        if (text->node().active())
            keys.push_back(text->localizableKey());
    EXPECT_THAT(keys, testing::ElementsAre("str.timeIsOver"));
    EXPECT_FALSE(Screen().canBeClosed()) << "the back button is refused";

    shell().activeScreen()->node().Find("Close")->Get<ButtonExt>()->onClick().Raise();
    EXPECT_EQ(shell().gameState(), GameState::EventSeason);
    EXPECT_FALSE(shell().inTransition()) << "the screen leaves a frame after the press";
    RunFrames(1);
    EXPECT_TRUE(shell().inTransition() || shell().gameState() != GameState::EventSeason);
    // The game state is the season's both before and after the way out, so the state alone can't
    // tell the second opening. The footer can, as it was absent from the first face.
    ASSERT_TRUE(
        RunUntil([] { return shell().gameState() == GameState::EventSeason && Shows("EventAction"); }, 5));
    EXPECT_FALSE(Shows("Tabs"));
    EXPECT_EQ(shell()
                  .activeScreen()
                  ->node()
                  .Find("EventAction")
                  ->GetInChildren<TextLocalizable>()
                  ->localizableKey(),
              "str.claimAll");
}

/// The step reached is told from the start of the track, where it is 0.
TEST_F(ScreenEventSeasonTest, TheStepReachedIsToldFromTheStartOfTheTrack) {
    // With no steps the screen opens on the missions, with three unclaimed ones on the rewards, so
    // the label is checked on both tabs.
    for (const int steps : {0, 3}) {
        Unlock(steps);
        OpenScreen();
        const Node& label = *shell().activeScreen()->node().Find("StepReached");
        EXPECT_TRUE(label.active());
        EXPECT_EQ(label.Get<TextLocalizable>()->parameters().texts().at(0), std::to_string(steps));
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        Settle();
    }
}

TEST_F(ScreenEventSeasonTest, AtTheEndTheFooterSlidesUpAndTheLadderTakesNoTouches) {
    CoinsTrack();
    Unlock(2);
    platform.clock().Advance(3 * Day);
    EventSeason::UpdateStatus();
    // The cross-fade gives the opening a duration, so the footer can be caught below the edge
    // before it rises. The loop steps frame by frame, at most 60, until the new screen shows it.
    shell().ChangeGameState(GameState::EventSeason, ChangeScreenAnimation::CrossFade);
    for (int frame = 0; frame < 60 && !Shows("EventAction"); ++frame)
        RunFrames(1);
    const Node& footer = *shell().activeScreen()->node().Find("EventAction");
    EXPECT_LT(footer.anchoredPosition().y, -footer.height()) << "begins below the screen";
    Settle();
    EXPECT_LT(footer.anchoredPosition().y, 0) << "rises once the screen is open";
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(footer.anchoredPosition().y, 0);
    EXPECT_TRUE(footer.Get<Button>()->FindTouchPoint());

    EXPECT_TRUE(Shows("Overlay"));
    const Node& step = *shell().activeScreen()->node().Find("Step0");
    EXPECT_FALSE(step.Find("Free")->Get<Button>()->FindTouchPoint()) << "claimed only all at once";
}

// The number counts from 1: none reached gives 1, two reached give 3. With the whole track reached
// it stays at the last step's number instead of going one past it.
TEST_F(ScreenEventSeasonTest, TheCrownsBarBoxNamesTheNextStepUpToTheLast) {
    EXPECT_EQ(EventSeasonCrownsBar::NextStepNumber(), 1);
    Unlock(2);
    EXPECT_EQ(EventSeasonCrownsBar::NextStepNumber(), 3);
    Unlock(static_cast<int>(season().rewards.size()));
    EXPECT_EQ(EventSeasonCrownsBar::NextStepNumber(), EventSeason::Settings::Instance().rewardsCount());
}

TEST_F(ScreenEventSeasonTest, CrownsGainedAcrossTwoStepsFillTheBarTwiceAndThenTheRemainder) {
    OpenScreen();
    Node& bar = *shell().activeScreen()->node().Find("CrownsBar");
    const ProgressBar& progress = *bar.GetInChildren<ProgressBar>();
    // Pays for steps 1 and 2 in full and leaves three crowns towards step 3, so the bar should
    // fill, empty, fill, empty and stop at three.
    EventSeason::AddCrowns(CrownsFor(2) + 3);
    int filled = 0;
    float last = progress.fillAmount();
    // The condition returns false on purpose, so the run lasts its full three seconds and the
    // lambda acts as a probe. A fill is counted when the bar drops from above 0.9 to below 0.1
    // between two checks.
    ASSERT_FALSE(RunUntil(
        [&] {
            filled += last > 0.9f && progress.fillAmount() < 0.1f ? 1 : 0;
            last = progress.fillAmount();
            return false;
        },
        3));
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(platform.audio().CountPlayed("ui/bar_full"), 2) << "the bar sounds each time it is full";
    const int target = EventSeason::crownsTarget();
    EXPECT_FLOAT_EQ(progress.fillAmount(), 3.0f / static_cast<float>(target));
    EXPECT_EQ(bar.GetAllInChildren<TextLocalizable>().back()->text(), "3");
}

/// The last step has nothing after it, so its flash leaves the bar full rather than filling it again.
TEST_F(ScreenEventSeasonTest, ReachingTheLastStepLeavesTheCrownsBarFull) {
    const int steps = static_cast<int>(season().rewards.size());
    Unlock(steps - 1);
    OpenScreen();
    const ProgressBar& progress =
        *shell().activeScreen()->node().Find("CrownsBar")->GetInChildren<ProgressBar>();
    // The difference of the two totals is the price of the last step alone, which brings the bar
    // exactly to its end.
    EventSeason::AddCrowns(CrownsFor(steps) - CrownsFor(steps - 1));
    float last = progress.fillAmount();
    int emptied = 0;
    ASSERT_FALSE(RunUntil(
        [&] {
            // Counts any fall from above half, so even a partial drop after the flash would fail
            // the test.
            emptied += last > 0.5f && progress.fillAmount() < last ? 1 : 0;
            last = progress.fillAmount();
            return false;
        },
        3));
    EXPECT_EQ(emptied, 0);
    EXPECT_FLOAT_EQ(progress.fillAmount(), 1);
    EXPECT_EQ(platform.audio().CountPlayed("ui/bar_full"), 1);
}

TEST_F(ScreenEventSeasonTest, AtTheEndClaimAllTakesEveryRewardReachedAndCompletesTheSeason) {
    // The coin values come first, as they overwrite the rewards and would wipe the claimed marks
    // set on step 1 below.
    CoinsTrack();
    Unlock(4);
    for (EventSeasonReward& reward : season().rewards[1].rewards)
        reward.claimed = 1;
    platform.clock().Advance(3 * Day);
    EventSeason::UpdateStatus();
    ASSERT_TRUE(EventSeason::timeIsOver());
    OpenScreen();
    EXPECT_FALSE(Screen().canBeClosed());
    EXPECT_FALSE(Shows("Tabs"));
    EXPECT_EQ(Screen().contentIndex(), 1);
    EXPECT_EQ(shell()
                  .activeScreen()
                  ->node()
                  .Find("EventAction")
                  ->GetInChildren<TextLocalizable>()
                  ->localizableKey(),
              "str.claimAll");

    const int coins = Coins();
    Tap("EventAction");
    CloseRewardPopups([] { return shell().gameState() == GameState::MainMenu; });
    // Steps 0, 2 and 3, both columns: 10 + 11, 14 + 15, 16 + 17.
    EXPECT_EQ(Coins(), coins + 83);
    // Three steps with two rewards each make six claims; step 1, worth 12 and 13, was claimed
    // beforehand and adds neither coins nor sounds.
    EXPECT_EQ(platform.audio().CountPlayed("ui/claim"), 6) << "each claim is played on its button";
    EXPECT_FALSE(EventSeason::started());
    EXPECT_EQ(SeasonsCompleted(), 1);
}

/// A season whose crowns were all minted already is completed without counting for the achievement.
TEST_F(ScreenEventSeasonTest, ClaimAllWithEveryCrownMintedCompletesWithoutTheAchievement) {
    Unlock(1);
    for (EventSeasonReward& reward : season().rewards[0].rewards)
        reward.claimed = 1;
    // With the reached rewards claimed and the crowns minted there is nothing left to pay, so the
    // press leads to the main menu without popups to close.
    season().crownsMinted = season().crownsCount;
    platform.clock().Advance(3 * Day);
    EventSeason::UpdateStatus();
    OpenScreen();
    Tap("EventAction");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }, 3));
    EXPECT_FALSE(EventSeason::started());
    EXPECT_EQ(SeasonsCompleted(), 0);
}

} // namespace
} // namespace quillrun
