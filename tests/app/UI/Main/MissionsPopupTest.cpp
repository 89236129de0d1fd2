/*
 * Plays the popup of weekly missions from the outside: a test edits the week in the save, opens
 * the popup by its button, and checks the rows, the day tabs and the reward track. The manager and
 * the popup work on that same save, so a claim made with the pad can be read back from it. Edits
 * come before Open, because the order of the rows is settled when the popup opens. Claiming folds
 * a row and holds the touches for a while, and several tests check that both end properly.
 */
#include "app/Missions/MissionsManager.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Main/Missions/MissionCell.h"
#include "app/UI/Main/Missions/MissionReward.h"
#include "app/UI/Main/Missions/PopupMissionsController.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"
#include "tests/app/UI/Main/MainScreenTest.h"

namespace quillrun {
namespace {

class MissionsPopupTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        Arrive();
        RunFrames(2);
        // The tests index the days of the week without a check, so the state is brought up to date
        // before they touch it.
        MissionsManager::Instance().UpdateState();
    }

    static MissionsManager& Missions() { return MissionsManager::Instance(); }
    // A reference into the save rather than a copy, so edits reach the popup and claims show up in
    // what a test holds.
    static MissionsProgressData& Week() { return progress().missionsProgress; }
    static PopupMissionsController& Popup() {
        return *Ref(shell().topPopup()->Get<PopupMissionsController>());
    }

    void Open() {
        Tap("Missions");
        ASSERT_TRUE(PopupOpens<PopupMissionsController>());
    }
};

TEST_F(MissionsPopupTest, EveryMissionIsDescribedAtFullSizeInEveryLanguage) {
    Open();
    // One row's label is enough: it is given each mission's text in turn, then a frame to lay it
    // out. A drawn size below the set one would mean that the text had been shrunk to fit.
    TextLocalizable& description = *Popup().node().Find("Mission")->GetInChildren<TextLocalizable>();
    for (const std::string& language : LocalizationManager::Instance().languages()) {
        LocalizationManager::Instance().SetLanguage(language);
        for (const MissionData* mission : MissionsSettings::missionsData()) {
            description.setLocalizableKey(mission->descriptionKey);
            RunFrames(1);
            EXPECT_EQ(description.drawnFontSize(), description.fontSize())
                << language << " " << description.text();
        }
    }
}

TEST_F(MissionsPopupTest, RowsListWhatCanBeClaimedFirstAndAClaimedRowFoldsWhereItStands) {
    const int today = Missions().dayIndex();
    auto& missions = Week().days[static_cast<std::size_t>(today)].missions;
    ASSERT_GE(missions.size(), 3u);
    // One mission in each state, in the reverse of a useful order: under way, ready to claim,
    // claimed. The popup has to bring slot 1 to the top and put the claimed slot 2 last.
    missions[0].value = 0;
    missions[1].value = missions[1].target();
    missions[2].value = missions[2].target();
    missions[2].claimed = true;
    Open();

    const auto& rows = Popup().rows(today);
    ASSERT_EQ(rows.size(), missions.size());
    EXPECT_EQ(rows[0]->claim().state(), ButtonExtState::Normal);
    EXPECT_EQ(rows[1]->claim().state(), ButtonExtState::Disabled);
    EXPECT_TRUE(rows.back()->folded());
    EXPECT_FALSE(rows.back()->delimiter().activeSelf());

    EXPECT_EQ(rows[0]->bar().node().size().x, 106);
    EXPECT_EQ(rows.back()->bar().node().size().x, 86) << "beside its check";

    const int coins = data().coinsCount();
    // Held by reference to compare at the end: a claimed row keeps its place at the top while the
    // popup stays open, though it would be listed last on the next opening.
    const Ref<MissionCell> first = rows[0];
    ASSERT_EQ(focused(), "Claim");
    Press(PadButton::A);
    // The row counts as folded from the start of the animation, not from its end. The button is
    // still active here, and leaves once the height has come down to FoldedHeight.
    ASSERT_TRUE(RunUntil([&] { return first->folded(); }, 1));
    EXPECT_TRUE(first->claim().node().activeSelf()) << "the button goes when the row has folded";
    ASSERT_TRUE(RunUntil([&] { return first->node().size().y == MissionCell::FoldedHeight; }, 2));
    RunFrames(1);
    EXPECT_FALSE(first->claim().node().activeSelf());
    EXPECT_TRUE(missions[1].claimed);
    RunSeconds(0.5f);
    EXPECT_TRUE(first->check().node().active());
    EXPECT_EQ(first->bar().node().size().x, rows.back()->bar().node().size().x);
    // The reward may still wait in the buffer, so both sums are counted together.
    EXPECT_GT(data().coinsCount() + SavesManager::gameProgress().coinsBuffer, coins);
    EXPECT_EQ(&*Popup().rows(today)[0], &*first);
}

/// Whatever ends the popup while a claimed row folds, the fold goes with it and the touches come back.
TEST_F(MissionsPopupTest, APopupThatEndsInTheMiddleOfAFoldLeavesNothingHeld) {
    const std::pair<std::string_view, std::function<void()>> ends[] = {
        {"the week rolls over", [this] { platform.clock().Advance(Missions().timeLeft() + 1); }},
        {"the screen changes",
         [] { shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None); }},
    };
    for (const auto& [what, end] : ends) {
        SCOPED_TRACE(what);
        // The first way of ending moves the clock into another week, so the second round has to
        // refresh the state and look up the day and its missions anew.
        Missions().UpdateState();
        const int today = Missions().dayIndex();
        auto& missions = Week().days[static_cast<std::size_t>(today)].missions;
        ASSERT_FALSE(missions.empty());
        // Makes slot 0 ready to claim, which puts a claimable row at the top and the focus on its
        // button.
        missions[0].value = missions[0].target();
        missions[0].claimed = false;
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_FALSE(Popup().rows(today).empty());
        const Ref<MissionCell> row = Popup().rows(today).front();
        const Ref<Node> popup = shell().topPopup();
        ASSERT_EQ(focused(), "Claim");
        Press(PadButton::A);
        // The fold has begun but not finished at this point, which is the moment the ending has to
        // strike.
        ASSERT_TRUE(RunUntil([row] { return row->folded(); }, 1));
        end();
        RunSeconds(1);
        // The popup may have gone by itself by now; the reference is then empty and must not be
        // followed.
        if (popup)
            popup->Get<PopupMissionsController>()->Close();
        ASSERT_TRUE(RunUntil([popup] { return !popup; }, 3));
        EXPECT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 1));
        // Touches are held by a count, so an ending must bring it back to exactly zero.
        EXPECT_EQ(shell().touchLocks(), 0);
    }
}

/// A mission to be done in one run shows no part-way progress: it is done in one go or not at all.
TEST_F(MissionsPopupTest, ARowShowsHowFarItsMissionHasCome) {
    using enum MissionType;
    struct Case {
        MissionType type;
        int value;
        bool claimed;
        int shown;
        int of;
    };
    const int target = MissionProgressData{.type = CollectStars}.target();
    const int inOneRun = MissionProgressData{.type = CollectDotsArcadeOneRun}.target();
    // Both targets must exceed 1, or the part-way cases would have no value between nothing and
    // done.
    ASSERT_GT(target, 1);
    ASSERT_GT(inOneRun, 1);
    // A mission for one run is shown out of 1 whatever its target: one dot short of the target
    // reads 0 of 1, and the full target reads 1 of 1. The other type shows its value as it is.
    const Case cases[] = {{CollectStars, 1, false, 1, target},
                          {CollectStars, target, true, target, target},
                          {CollectDotsArcadeOneRun, inOneRun - 1, false, 0, 1},
                          {CollectDotsArcadeOneRun, inOneRun, false, 1, 1}};
    auto& missions = Week().days[static_cast<std::size_t>(Missions().dayIndex())].missions;
    missions.clear();
    for (const Case& c : cases)
        missions.push_back({.type = c.type, .value = c.value, .claimed = c.claimed});
    Open();

    // Listed what can be claimed first, then what is under way, then what is claimed.
    const auto& rows = Popup().rows(Missions().dayIndex());
    ASSERT_EQ(rows.size(), std::size(cases));
    // Case 3 is complete and unclaimed, so it comes first; 0 and 2 are under way and keep their
    // order in the save; 1 is claimed and comes last.
    const std::size_t order[] = {3, 0, 2, 1};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[order[i]];
        const std::string name = fmt::format("{} at {}", ToString(c.type), c.value);
        EXPECT_EQ(rows[i]->bar().back().parameters(), TextParams(c.shown, c.of)) << name;
        EXPECT_FLOAT_EQ(rows[i]->bar().fillAmount(), static_cast<float>(c.shown) / static_cast<float>(c.of))
            << name;
    }
}

/// The list follows the pad down a day whose every mission waits to be claimed, so the marked button stays
/// in view.
TEST_F(MissionsPopupTest, ThePadsFocusOnAClaimButtonBringsItsRowIntoView) {
    auto& missions = Week().days[static_cast<std::size_t>(Missions().dayIndex())].missions;
    for (MissionProgressData& mission : missions)
        mission.value = mission.target();
    Open();
    // The row's parent is the list that scrolls, and the parent of that is the window it is seen
    // through.
    const Node& viewport = *Popup().rows(Missions().dayIndex()).front()->node().parent()->parent();
    // Starts at 1 because row 0 has the focus when the popup opens. Each press is given time for
    // the scroll to finish before the rectangles are compared.
    for (std::size_t row = 1; row < missions.size(); ++row) {
        Press(PadButton::Down);
        RunSeconds(0.4f);
        ASSERT_EQ(focused(), "Claim");
        const Rect shown = viewport.worldRect();
        const Rect button = shell().activeButton()->node().worldRect();
        EXPECT_TRUE(shown.Contains(button.min()) && shown.Contains(button.max())) << row;
    }
}

TEST_F(MissionsPopupTest, LaterDaysAreLockedAndEarlierOnesOpenTheirOwnRows) {
    const int today = Missions().dayIndex();
    // Days run from 0 to 6, so a later one exists only before the last. The closing checks also
    // rely on today being past day 0, since they compare the rows of two different days.
    ASSERT_LT(today, 6);
    Open();
    ASSERT_EQ(Popup().activeTab(), today);
    EXPECT_TRUE(Popup().Locked(today + 1));
    Tap(fmt::format("Day{}", today + 1));
    EXPECT_EQ(Popup().activeTab(), today);
    Tap("Day0");
    EXPECT_EQ(Popup().activeTab(), 0);
    EXPECT_TRUE(Popup().rows(0).front()->node().active());
    EXPECT_FALSE(Popup().rows(today).front()->node().active());
}

/// The open tab takes no press and stands larger, with the number of its day; the others show no number.
TEST_F(MissionsPopupTest, TheOpenDayTabIsTheOnlyLargeOneWithItsNumberAndTakesNoPress) {
    Open();
    const int today = Missions().dayIndex();
    const Node& tabs = *shell().topPopup()->Find("Day0")->parent();
    // Compares the open tab's width with that of a closed one: day 0, or day 1 when day 0 is
    // itself open. The ratio aimed at is 1.35, with 0.1 to spare for layout.
    const float share =
        tabs.child(static_cast<int>(today)).size().x / tabs.child(today == 0 ? 1 : 0).size().x;
    EXPECT_NEAR(share, 27.0f / 20, 0.1f);
    for (int day = 0; day < 7; ++day) {
        const ButtonExt& tab = *tabs.child(day).Get<ButtonExt>();
        const bool open = day == today;
        EXPECT_EQ(tab.state(), open ? ButtonExtState::Disabled : ButtonExtState::Normal) << day;
        EXPECT_EQ(tab.label()->node().active(), open) << day;
        EXPECT_EQ(tab.node().size().y, open ? 27 : 22) << day;
    }
    EXPECT_EQ(tabs.child(today).Get<ButtonExt>()->label()->text(), std::to_string(today + 1));

    // Sounds are cleared and vibrations counted beforehand, so only what the press itself causes
    // can fail the checks.
    platform.audio().Clear();
    const std::size_t felt = platform.system().vibrations().size();
    tabs.child(today).Get<ButtonExt>()->Activate();
    RunSeconds(0.2f);
    EXPECT_TRUE(platform.audio().played().empty());
    EXPECT_EQ(platform.system().vibrations().size(), felt);
}

TEST_F(MissionsPopupTest, TheTrackLightsTheStepThatTheClaimsReachAndThePopupClosesWithTheWeek) {
    const int needed = MissionsSettings::MissionRewardTarget(0);
    int claimed = 0;
    // Claims just enough missions for the first reward, going from day 0 up to today and no
    // further, as later days are locked. Each value is raised to its target before its claim.
    for (int day = 0; day <= Missions().dayIndex() && claimed < needed; ++day) {
        auto& missions = Week().days[static_cast<std::size_t>(day)].missions;
        for (std::size_t slot = 0; slot < missions.size() && claimed < needed; ++slot, ++claimed) {
            missions[slot].value = missions[slot].target();
            Missions().ClaimMission(day, static_cast<int>(slot));
        }
    }
    // Fails here if the open days held too few missions, rather than later on the reward's state.
    ASSERT_EQ(Missions().claimedMissionsCount(), needed);
    Open();
    const Ref<MissionReward> step = shell().topPopup()->Find("Reward0")->Get<MissionReward>();
    EXPECT_EQ(step->state(), MissionRewardState::Activated);
    EXPECT_EQ(step->button().badgeValue(), -1);

    const Ref<Node> popup = shell().topPopup();
    // One second past the end of the week, which has to close the popup without a press.
    platform.clock().Advance(Missions().timeLeft() + 1);
    ASSERT_TRUE(RunUntil([popup] { return !popup; }, 3));
}

} // namespace
} // namespace quillrun
