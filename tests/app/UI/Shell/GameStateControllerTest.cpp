/*
 * Takes the launched game through screen changes, key presses, touch blocks, rewards and links,
 * and checks what the controller reports after each. Each test starts on the intro, in
 * GameState::Logo, where the base fixture leaves it. A test prepares the saved data, changes state
 * or sends input, runs frames so that the game reacts, and then reads shell(), the data or what
 * the test platform has recorded. GameState::Undefined serves as a place to go to when the test
 * needs no particular screen.
 */
#include "app/Data/Reward.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/UI/Kit/GameScreen.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

using enum ChangeScreenAnimation;
using testing::ElementsAre;

class GameStateControllerTest : public ShellTest {
protected:
    // Changes state without an animation and runs frames before returning, so the caller goes on
    // with the new state in place instead of in the middle of a fade.
    void CutTo(GameState state) {
        shell().ChangeGameState(state, None);
        RunFrames();
    }

    // The wait is capped at 20 s. A condition that stays false fails the expectation here, and the
    // elapsed time is still returned for the caller to compare. The answer is only as fine as a
    // frame, so callers allow a tolerance.
    float SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::now();
        EXPECT_TRUE(RunUntil(condition, 20));
        return static_cast<float>(Time::now() - start);
    }

    void Follow(std::string query) {
        platform.system().SendLink("quillrun://open?" + std::move(query));
        RunFrames();
    }
};

TEST_F(GameStateControllerTest, EachTransitionSwapsAndEndsAtItsOwnTime) {
    const std::tuple<ChangeScreenAnimation, float, float> cases[] = {
        {None, 0, 0}, {CrossFade, 0.2f, 0.3f}, {FadeIn, 0.2f, 0}, {FadeOut, 0, 0.3f}};
    for (const auto& [animation, before, after] : cases) {
        CutTo(GameState::Logo);
        // The Ref turns false once the outgoing screen is destroyed, which marks the moment of the
        // swap. The second time is measured from there: a CrossFade swaps after 0.2 s and ends 0.3
        // s later, 0.5 s in all.
        const Ref<GameScreen> intro = shell().activeScreen();
        shell().ChangeGameState(GameState::Undefined, animation);
        EXPECT_NEAR(SecondsUntil([&] { return !intro; }), before, 0.02f);
        EXPECT_NEAR(SecondsUntil([] { return !shell().inTransition(); }), after, 0.02f);
    }
}

TEST_F(GameStateControllerTest, ATransitionOutlastsAPauseOfAllTweens) {
    shell().ChangeGameState(GameState::Undefined, CrossFade);
    // At 0.3 s the CrossFade is past its swap at 0.2 s and has about 0.2 s to go, so the pause
    // falls within its second half.
    RunSeconds(0.3f);
    Tweens::PauseAll();
    EXPECT_TRUE(RunUntil([] { return !shell().inTransition(); }, 1));
}

TEST_F(GameStateControllerTest, KeysAndAnAppPauseLeaveTheOutgoingScreenAlone) {
    WaitForIntro();
    Press(PadButton::Down);
    ASSERT_EQ(focused(), "Settings");
    shell().ChangeGameState(GameState::Undefined, CrossFade);
    // Settings still has the focus while its screen fades out. If the press got through, it would
    // open an overlay over a screen that is about to go.
    Press(PadButton::A);
    RunSeconds(1);
    EXPECT_FALSE(shell().hasScreenOverlay());

    CutTo(GameState::Logo);
    // FadeIn keeps the old screen for 0.2 s, so the loss of focus and the back button, sent within
    // the next two frames, both arrive before the swap.
    shell().ChangeGameState(GameState::Story, FadeIn);
    engine->SetFocus(false);
    shell().ProcessBackButtonPressed();
    RunFrames(2);
    EXPECT_FALSE(shell().hasScreenOverlay());
}

TEST_F(GameStateControllerTest, TheBackButtonLeavesTheGamepadItsFrame) {
    WaitForIntro();
    Settle();
    // Both keys go down in the same frame and come up together in a later one. Each must have its
    // effect: the back button minimizes the game once, and Down moves the focus from TapToPlay to
    // Settings.
    platform.input().Send(KeyEvent{Key::Escape, true});
    platform.input().Send(PadButtonEvent{PadButton::Down, true});
    RunFrames();
    platform.input().Send(KeyEvent{Key::Escape, false});
    platform.input().Send(PadButtonEvent{PadButton::Down, false});
    RunFrames();
    EXPECT_EQ(platform.display().minimizeCount(), 1);
    EXPECT_EQ(focused(), "Settings");
}

TEST_F(GameStateControllerTest, ATimedBlockEndsByItselfAndTakesThePlaceOfTheLast) {
    shell().disableTouchesFor(8);
    RunSeconds(1);
    // About 7 s of the first block are left here. The wait of 3 s below shows that the new block
    // replaces the old one, even when it is shorter, and is not added to it.
    shell().disableTouchesFor(3);
    Press(Key::Escape);
    EXPECT_NEAR(SecondsUntil([] { return shell().touchesEnabled(); }), 3, 0.05f);
    EXPECT_EQ(platform.display().minimizeCount(), 0);
    Press(Key::Escape);
    EXPECT_EQ(platform.display().minimizeCount(), 1);
}

/// Locks are counted: touches come back with the last one, whatever the shell's own block does meanwhile. A
/// lock moved on or released twice gives back once, and one that outlives the longest block holds nothing.
TEST_F(GameStateControllerTest, TouchLocksAreCountedAndGivenBackOnce) {
    std::optional<TouchLock> first = shell().LockTouches();
    TouchLock second = shell().LockTouches();
    shell().disableTouchesFor(0.5f);
    RunSeconds(1);
    EXPECT_FALSE(shell().touchesEnabled()) << "the end of a timed block does not lift a lock";
    TouchLock moved = std::move(second);
    // The lock has moved on, so this release gives back nothing. Resetting the first lock then
    // takes the count from 2 to 1, and the one left belongs to the moved lock.
    second.Release();
    first.reset();
    EXPECT_FALSE(shell().touchesEnabled());
    EXPECT_EQ(shell().touchLocks(), 1);
    moved.Release();
    moved.Release();
    EXPECT_TRUE(shell().touchesEnabled());
    EXPECT_EQ(shell().touchLocks(), 0);

    TouchLock forgotten = shell().LockTouches();
    EXPECT_NEAR(SecondsUntil([] { return shell().touchesEnabled(); }), 10, 0.05f);
    EXPECT_FALSE(forgotten.held());
    // The count starts afresh after the lifting. If the forgotten lock still counted, its release
    // would take away this new one.
    const TouchLock fresh = shell().LockTouches();
    forgotten.Release();
    EXPECT_FALSE(shell().touchesEnabled()) << "a lock from before the lifting gives back nothing";
    EXPECT_TRUE(fresh.held());
}

TEST_F(GameStateControllerTest, TheMenuMusicGoesOnAfterARunWhereItLeftOff) {
    data().CompleteTutorial();
    CutTo(GameState::MainMenu);
    RunSeconds(5);
    CutTo(GameState::Story);
    EXPECT_EQ(platform.audio().CountPlayed("music/run"), 1);
    // Clearing here leaves only sounds started on the way back, so the search below cannot find
    // the first start of the menu music.
    platform.audio().Clear();
    CutTo(GameState::MainMenu);

    const auto& played = platform.audio().played();
    const auto menu = std::ranges::find(played, "music/menu", &RecordedAudio::Sound::clip);
    ASSERT_NE(menu, played.end());
    EXPECT_NEAR(menu->position, 5, 0.1f);
}

TEST_F(GameStateControllerTest, ARunThatIsPlayedAgainRemembersWhereItWasEnteredFrom) {
    data().CompleteTutorial();
    for (const GameState origin : {GameState::MainMenu, GameState::EventSculls}) {
        CutTo(origin);
        CutTo(GameState::Story);
        // The restart happens while Story is the current state. Were it recorded like any other
        // change, the run would return to itself instead of to its origin.
        shell().RestartGameState(None);
        RunFrames();
        EXPECT_EQ(shell().returnGameState(), origin);
    }
}

TEST_F(GameStateControllerTest, AnEndedSeasonTakesTheMainMenusPlaceUnlessThePlayerHasNothingInIt) {
    data().CompleteTutorial();
    for (const int crowns : {0, 1}) {
        EventSeason::StartNewEvent();
        ASSERT_TRUE(EventSeason::inProgress());
        EventSeason::AddCrowns(crowns);
        // With the steps up to the active one claimed at both indexes, the crowns are what sets
        // the two passes apart.
        for (int step = 0; step <= EventSeason::activeRewardIndex(); ++step) {
            EventSeason::ClaimReward(step, 0);
            EventSeason::ClaimReward(step, 1);
        }
        platform.clock().Advance(EventSeason::timeToNext() + 60);

        // The first pass ends in the main menu, so the second has to leave it before it can enter
        // it again.
        CutTo(GameState::Undefined);
        CutTo(GameState::MainMenu);
        EXPECT_EQ(shell().gameState(), crowns > 0 ? GameState::EventSeason : GameState::MainMenu);
        EXPECT_EQ(EventSeason::timeIsOver(), crowns > 0);
    }
}

TEST_F(GameStateControllerTest, AnEventsRewardIsGrantedByItsKind) {
    const GameProgressData& progress = SavesManager::gameProgress();
    // Coins may sit in the buffer before they reach the count, so the sum is compared.
    const auto coins = [&] { return progress.coinsCount + progress.coinsBuffer; };
    struct Case {
        RewardType type;
        std::function<int()> count;
        /// Of the two granted; the wheel takes the first chest as it opens.
        int kept = 2;
    };
    const Case cases[] = {
        {RewardType::Coins, coins},
        {RewardType::ChestRare, coins},
        {RewardType::Shield, [] { return data().shieldsCount(); }},
        {RewardType::Skipits, [&] { return progress.skipitsCount + progress.skipitsBuffer; }},
        {RewardType::BoosterEpic, [] { return data().boosterPacksToOpen(); }},
        {RewardType::Chest, [] { return data().chestsCount(); }, 1}};
    for (const auto& [type, count, kept] : cases) {
        // Read anew for each case, since several cases count the same coins and the earlier ones
        // have already added to them.
        const int before = count();
        EXPECT_FALSE(shell().ProcessReward({type, 0}, nullptr, "league"));
        shell().ProcessReward({type, 2}, nullptr, "league");
        EXPECT_EQ(count(), before + kept) << ToString(type);
    }
}

TEST_F(GameStateControllerTest, ALinkWaitsForTheTutorialAndIsThenUsedUp) {
    // The link arrives before the tutorial is done, so the state stays put. Completing the
    // tutorial is enough to have it followed, with no second link, and the stored data is then
    // emptied so that it is not followed again.
    Follow("action=event&name=druskseason");
    EXPECT_EQ(shell().gameState(), GameState::Logo);
    data().CompleteTutorial();
    EXPECT_TRUE(RunUntil([] { return shell().gameState() == GameState::EventSeason; }));
    EXPECT_TRUE(data().appActivationData().empty());
}

TEST_F(GameStateControllerTest, ACrossLinkLeadsToTheWebAndNowhereElse) {
    data().CompleteTutorial();
    for (const char* name :
         {"", "&name=", "&name=file:///etc/passwd", "&name=--help", "&name=mailto:a@b.example",
          "&name=javascript:alert(1)//https://", "&name=https://quillrun.example/news"})
        Follow(std::string("action=crosslink") + name);
    EXPECT_THAT(platform.system().openedUrls(), ElementsAre("https://quillrun.example/news"));
}

} // namespace
} // namespace quillrun
