#include "app/Events/BotsSettings.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/UI/Events/EventLava/CellEventLavaController.h"
#include "app/UI/Kit/GameScreen.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/TextLocalizable.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// Noon UTC on 26 December 2026, two hours into a lava tower that lasts a day.
constexpr double LavaRunning = 1'798'290'000;
constexpr int Day = 86'400;

class ScreenEventLavaTest : public ShellTest {
protected:
    ScreenEventLavaTest() : ShellTest(LavaRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        ASSERT_TRUE(EventLava::inProgress());
    }

    void OpenScreen() {
        shell().ChangeGameState(GameState::EventLava, ChangeScreenAnimation::None);
        RunFrames(3);
        ASSERT_EQ(shell().gameState(), GameState::EventLava);
        // The tower comes in behind the screen's mask.
        ASSERT_TRUE(RunUntil([] { return Shows("Tower"); }, 1));
    }
    void WaitUntilIdle() {
        ASSERT_TRUE(RunUntil([] { return Action().state() == ButtonExtState::Normal; }, 5));
    }

    /// The player wins `won` stages, then loses one when `lost`; every opponent survives each of them but
    /// those given in `fallAt`, by the stage where each falls.
    static void Climb(int won, bool lost, std::vector<int> fallAt = {}) {
        EventLavaState& tower = lava();
        const int played = won + (lost ? 1 : 0);
        for (EventPlayerData& player : tower.players) {
            const std::size_t index = static_cast<std::size_t>(&player - tower.players.data());
            player.score1 = player.you ? won : index <= fallAt.size() ? fallAt[index - 1] : played;
            player.score = player.score1;
        }
        tower.stagesPlayed = played;
        tower.animate = true;
        if (played > 0)
            for (EventPlayerData& player : tower.players)
                player.score = std::min(player.score1, played - 1);
    }

    static EventLavaState& lava() { return SavesManager::gameProgress().eventLavaState; }
    static Node& Screen() { return shell().activeScreen()->node(); }
    static ButtonExt& Action() { return *Screen().Find("EventAction")->Get<ButtonExt>(); }
    static bool Shows(std::string_view name) {
        const Node* node = Screen().Find(name);
        return node && node->active();
    }
    static std::string TimeHeader() {
        return Screen().Find("TimeLine")->GetInChildren<TextLocalizable>()->localizableKey();
    }
    static std::vector<CellEventLavaController*> Floors() {
        return Screen().Find("Tower")->GetAllInChildren<CellEventLavaController>();
    }
    /// The floor whose platform has the player's slot on it, or -1 for the summit.
    static int PlayerFloor() {
        const std::vector<CellEventLavaController*> floors = Floors();
        for (std::size_t index = 0; index < floors.size(); ++index)
            if (floors[index]->platform().childCount() > 0)
                return static_cast<int>(index);
        return -1;
    }
    static std::vector<Image*> Slots(std::string_view name) {
        std::vector<Image*> slots;
        for (Image* image : Screen().GetAllInChildren<Image>())
            if (image->node().name() == name)
                slots.push_back(image);
        return slots;
    }
    static int LavaCompleted() {
        for (const AchievementProgressData& progress : SavesManager::gameProgress().achievementsProgress)
            if (progress.type == AchievementType::CompleteLava)
                return progress.value;
        return 0;
    }
};

/// The result of a won stage plays once, holding the screen meanwhile: the lava takes the first floor and
/// everyone moves up to the second. Play then leaves for the next stage's run.
TEST_F(ScreenEventLavaTest, AWonStageIsShownOnceAndThenPlayClimbsTheNext) {
    EventLava::StartLavaStage();
    EventLava::CompleteActiveStage(true);
    OpenScreen();
    EXPECT_EQ(Action().state(), ButtonExtState::Disabled);
    EXPECT_FALSE(Shows("Close"));
    Press(Key::Escape);
    EXPECT_EQ(shell().gameState(), GameState::EventLava) << "the screen stays while the lava rises";

    WaitUntilIdle();
    EXPECT_FALSE(lava().animate);
    EXPECT_TRUE(Shows("Close"));
    const std::vector<CellEventLavaController*> floors = Floors();
    ASSERT_EQ(std::ssize(floors), EventLava::Settings::Instance().stagesCount);
    EXPECT_TRUE(floors[0]->underLava());
    EXPECT_FALSE(floors[1]->underLava());
    EXPECT_EQ(PlayerFloor(), 1);
    EXPECT_EQ(TimeHeader(), "str.timeRemaining");

    Tap("EventAction");
    EXPECT_TRUE(Shows("ScreenMask")) << "the mask darkens the tower before the screen leaves";
    EXPECT_EQ(shell().gameState(), GameState::EventLava);
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::Lava && lava().started; }));
}

/// Out in the third stage: the header reads Defeat, the banner counts two stages, and Finish pays nothing.
TEST_F(ScreenEventLavaTest, ALostStageEndsTheClimbWithoutPay) {
    Climb(2, true, {1, 3});
    const int coins = data().coinsCount();
    OpenScreen();
    // The player's face is on the first of the copies that sink.
    const std::vector<Image*> fallen = Slots("Fallen");
    ASSERT_FALSE(fallen.empty());
    EXPECT_TRUE(fallen.front()->node().active());
    EXPECT_EQ(fallen.front()->sprite().name(), BotsSettings::AvatarOf(*EventLava::user()).sprite.name());
    WaitUntilIdle();
    EXPECT_EQ(TimeHeader(), "str.defeat");
    EXPECT_EQ(Screen().Find("Banners")->GetInChildren<TextLocalizable>()->parameters(), (TextParams{2, 5}));
    EXPECT_FALSE(Shows("Close"));
    EXPECT_EQ(Action().label()->localizableKey(), "str.complete");
    EXPECT_EQ(Floors()[2]->underLava(), true);

    Tap("EventAction");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_TRUE(lava().completed);
    EXPECT_EQ(data().coinsCount(), coins);
    EXPECT_EQ(LavaCompleted(), 0);
}

/// At the top with three opponents left, the player's quarter of the prize is paid through the reward popup,
/// once however often Finish is pressed.
TEST_F(ScreenEventLavaTest, TheTopPaysTheShareOfTheSurvivorsOnce) {
    const int stages = EventLava::Settings::Instance().stagesCount;
    const int players = EventLava::Settings::Instance().playersCount;
    std::vector<int> fallAt(static_cast<std::size_t>(players - 1), 2);
    fallAt.resize(fallAt.size() - 3);
    Climb(stages, false, fallAt);
    ASSERT_EQ(EventLava::livePlayers(), 4);
    const int share = EventLava::Settings::Instance().grandPrize / 4;
    const int coins = data().coinsCount();
    OpenScreen();
    WaitUntilIdle();
    EXPECT_EQ(TimeHeader(), "str.youWon");
    EXPECT_EQ(PlayerFloor(), -1) << "the survivors stand on the summit";

    Action().onClick().Raise();
    Action().onClick().Raise();
    EXPECT_EQ(LavaCompleted(), 1);
    ASSERT_TRUE(RunUntil([] { return shell().topPopup() != nullptr; }));
    Settle();
    // The reward takes a moment to count up before it can be claimed.
    RunSeconds(1);
    Tap("Claim");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_EQ(data().coinsCount(), coins + share);
    EXPECT_EQ(LavaCompleted(), 1);
}

TEST_F(ScreenEventLavaTest, TimeRunningOutTurnsPlayIntoFinish) {
    Climb(1, false);
    lava().animate = false;
    OpenScreen();
    Settle();
    ASSERT_TRUE(Shows("Close"));
    // More opponents are left than there are slots; the ones drawn stay on the tower as the time runs out.
    const auto faces = [] {
        std::vector<std::string> names;
        for (const Image* slot : Slots("Avatar"))
            names.push_back(slot->node().active() ? slot->sprite().name() : "");
        return names;
    };
    const std::vector<std::string> before = faces();
    platform.clock().Advance(Day);
    RunFrames(2);
    EXPECT_EQ(faces(), before);
    EXPECT_EQ(TimeHeader(), "str.timeIsOver");
    EXPECT_FALSE(Shows("Close"));
    EXPECT_EQ(Action().label()->localizableKey(), "str.complete");
    const int coins = data().coinsCount();
    Tap("EventAction");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_EQ(data().coinsCount(), coins);
}

/// A tower opened after its time tells that the time is up, whether the player reached the top or fell.
TEST_F(ScreenEventLavaTest, ATowerOpenedAfterItsTimeSaysSoWhateverItsEnd) {
    const int stages = EventLava::Settings::Instance().stagesCount;
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "fell" : "reached the top");
        Climb(lost ? 1 : stages, lost);
        lava().animate = false;
        platform.clock().Advance(Day);
        OpenScreen();
        Settle();
        EXPECT_EQ(TimeHeader(), "str.timeIsOver");
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        Settle();
        platform.clock().Advance(-Day);
    }
}

class PopupEventLavaTest : public ShellTest {
protected:
    /// A day after LavaRunning, between two towers.
    PopupEventLavaTest() : ShellTest(LavaRunning + Day) {}
};

TEST_F(PopupEventLavaTest, TheAnnouncementCountsDownAndThenOpensTheTower) {
    SavesManager::gameProgress().tutorialComplete = true;
    ASSERT_EQ(EventLava::status(), EventStatus::Undefined);
    shell().ShowEvent(GameState::EventLava);
    Settle();
    ASSERT_EQ(shell().topPopup()->name(), "PopupEventLava");
    platform.clock().Advance(EventLava::timeToNext() + 5);
    RunFrames(2);
    Tap("Open");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::EventLava; }));
    EXPECT_TRUE(EventLava::inProgress());
    EXPECT_EQ(EventLava::stagesPlayed(), 0);
}

} // namespace
} // namespace quillrun
