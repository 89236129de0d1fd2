/*
 * Drives the popups around a stage, its results, its shield offer and the energy refill, with
 * taps, and checks the coins, stage and energy they leave in the saves. The fixture first
 * completes the tutorial and settles on the main menu. Results are shown without playing: a test
 * fills in the saved run and calls ProcessGameFinish before opening the popup. Taps wait for
 * AwaitButton, because a button still sliding in could be missed.
 */
#include "app/Saves/GameplayData.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Popups/PopupResults.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

class StagePopupsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        data().CompleteTutorial();
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        Settle();
    }

    static int& Coins() { return SavesManager::gameProgress().coinsCount; }

    /// Runs until the top popup's button of that name can be pressed, and no longer slides in.
    bool AwaitButton(std::string_view name) {
        std::optional<Vec2> last;
        return RunUntil([&] {
            const Node* popup = shell().topPopup();
            const Node* button = popup ? popup->Find(name) : nullptr;
            const auto point =
                button && shell().touchesEnabled() ? button->Get<Button>()->FindTouchPoint() : std::nullopt;
            // The button must give the same touch point as the last one found: with 10, 20, 20
            // along its way the third check succeeds. The first check can't, as there is nothing
            // to compare with.
            return point && std::exchange(last, point) == point;
        });
    }

    /// Taps a button that closes the top popup, and runs until it is gone.
    void TapToClose(std::string_view name) {
        ASSERT_TRUE(AwaitButton(name)) << name;
        const Ref<Node> popup = shell().topPopup();
        Tap(name);
        ASSERT_TRUE(RunUntil([&] { return !popup; }));
    }
};

TEST_F(StagePopupsTest, EachWayOutOfTheResultsLeavesTheMapOnTheStageItExpects) {
    // Stages count from 0: of ten, the last is 9, and winning it is expected to leave 10 active,
    // one past the end.
    const int last = data().storyStagesCount() - 1;
    struct Case {
        int stage;
        std::string_view button;
        StageResultsResult result;
        int activeAfter;
        bool startsOnArrival;
    };
    // After a win at stage 0, Next and Close both leave stage 1 active and differ in whether it
    // starts on arrival; Replay goes back to 0.
    const Case cases[] = {
        {0, "Next", StageResultsResult::Next, 1, true},
        {0, "Replay", StageResultsResult::Replay, 0, true},
        {0, "Close", StageResultsResult::Close, 1, false},
        // There is no stage after the last, so Next only closes.
        {last, "Next", StageResultsResult::Close, last + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("stage {}, {}", c.stage + 1, c.button));
        data().setActiveStoryStage(c.stage);
        GameplayData& run = SavesManager::gameplayData();
        run.gameplay = GameplayType::Story;
        run.stageIndex = c.stage;
        run.stars = 2;
        run.dots = 57;
        run.dotsTarget = 100;
        data().ProcessGameFinish(GameplayResult::Win);

        // Stays empty if the popup never answers, which then fails the comparison.
        std::optional<StageResultsResult> answered;
        shell().ShowStageResults([&](StageResultsResult result) { answered = result; });
        TapToClose(c.button);
        EXPECT_EQ(answered, c.result);
        EXPECT_EQ(data().activeStoryStage(), c.activeAfter);
        EXPECT_EQ(data().startActiveStage, c.startsOnArrival);
        Settle();
    }
}

/// The stars fly in one by one before the dots are counted, and a part of the dots wins no prize.
TEST_F(StagePopupsTest, TheDotsAreCountedOnceEveryStarHasFlownIn) {
    // Gives the seconds from opening the results to the first count sound, at 60 frames to the
    // second. The loop gives up after 600 frames, or ten seconds. The star count serves as the
    // stage index too, so the two calls win different stages.
    const auto dotsCountedAfter = [this](int stars) {
        data().setActiveStoryStage(stars);
        GameplayData& run = SavesManager::gameplayData();
        run.gameplay = GameplayType::Story;
        run.stageIndex = stars;
        run.stars = stars;
        run.dots = 57;
        run.dotsTarget = 100;
        data().ProcessGameFinish(GameplayResult::Win);
        // Sounds of an earlier call would end the loop at once.
        platform.audio().Clear();
        shell().ShowStageResults([](StageResultsResult) {});
        int frames = 0;
        while (platform.audio().CountPlayed("ui/count") == 0 && frames < 600) {
            RunFrames();
            ++frames;
        }
        EXPECT_EQ(platform.audio().CountPlayed("ui/star_1"), stars > 0 ? 1 : 0) << stars;
        return static_cast<float>(frames) / 60;
    };
    const float withoutStars = dotsCountedAfter(0);
    const Ref<Node> results = shell().topPopup();
    RunSeconds(1.5f);
    ASSERT_EQ(shell().topPopup(), results) << "no prize for a part of the dots";
    EXPECT_EQ(results->Find("Next")->Get<ButtonExt>()->state(), ButtonExtState::Normal);
    EXPECT_FLOAT_EQ(Ref(results->GetInChildren<ProgressBar>())->fillAmount(), 0.57f);
    // dotsCountedAfter leaves its popup open, so this one has to go before the next.
    TapToClose("Close");
    Settle();

    const float withThree = dotsCountedAfter(3);
    // Three stars put the counting off by 0.1 + 0.9 = 1 second, give or take two frames.
    EXPECT_NEAR(withThree - withoutStars, 0.1f + 3 * 0.3f, 2.0f / 60);
}

TEST_F(StagePopupsTest, AShieldCostsItsPriceAndWithoutTheCoinsNothingIsSpent) {
    const int cost = data().pwShieldCost();
    // Exactly the price buys and leaves 0 coins; one coin less buys nothing and leaves them all.
    for (const int coins : {cost, cost - 1}) {
        SCOPED_TRACE(coins);
        Coins() = coins;
        const int shields = data().shieldsCount();
        const Ref<Node> popup = shell().ShowStageInfo("test");
        ASSERT_TRUE(AwaitButton("BuyShield"));
        Tap("BuyShield");
        RunSeconds(0.5f);
        const bool bought = coins >= cost;
        EXPECT_EQ(data().shieldsCount(), shields + (bought ? 1 : 0));
        EXPECT_EQ(Coins(), bought ? 0 : coins);
        ASSERT_TRUE(popup) << "the popup stays open either way";
        TapToClose("Close");
        Settle();
    }
}

TEST_F(StagePopupsTest, ARefillFillsExactlyTheMissingEnergyAndThenCannotBePressed) {
    // Five coins over the price show that the refill takes the price and no more.
    Coins() = DataManager::energyRefillCost() + 5;
    SavesManager::gameProgress().energyCount = 2;
    shell().ShowEnergyRefill("test");
    ASSERT_TRUE(AwaitButton("Refill"));
    Tap("Refill");
    RunSeconds(0.5f);
    EXPECT_EQ(data().energyCount(), data().energyMaxValue());
    EXPECT_EQ(Coins(), 5);
    const Node& refill = *shell().topPopup()->Find("Refill");
    EXPECT_EQ(refill.Get<ButtonExt>()->state(), ButtonExtState::Disabled);
}

} // namespace
} // namespace quillrun
