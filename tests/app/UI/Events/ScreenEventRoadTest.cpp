#include "app/Events/EventRoad/EventRoad.h"
#include "app/UI/Events/EventRoad/ScreenEventRoadWidgets.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Kit/Look.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"
#include "tests/app/UI/ShellTest.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

/// An hour into a dice board race, which runs for a day from 47 hours after noon UTC on 26 December 2026.
constexpr double RoadRunning = 1'798'290'000 + 169'200 + 3600;
constexpr int Day = 86'400;

class ScreenEventRoadTest : public ShellTest {
protected:
    ScreenEventRoadTest() : ShellTest(RoadRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        ASSERT_TRUE(EventRoad::inProgress());
    }

    /// Started, with the player at `position` holding `dice`; the rivals stay where they are.
    static void Stand(int position, int dice) {
        EventRoad::StartEvent();
        road().dices = dice;
        for (EventPlayerData& player : road().players)
            if (player.you)
                player.score = player.score1 = position;
    }

    void OpenScreen() {
        shell().ChangeGameState(GameState::EventRoad, ChangeScreenAnimation::None);
        Settle();
        ASSERT_EQ(shell().gameState(), GameState::EventRoad);
    }

    static EventRoadState& road() { return SavesManager::gameProgress().eventRoadState; }
    static Node& Screen() { return shell().activeScreen()->node(); }
    static ButtonExt& Action() { return *Screen().Find("EventAction")->Get<ButtonExt>(); }
    static ScreenEventRoadDice& Dice() { return *Screen().Find("Dice")->Get<ScreenEventRoadDice>(); }
    static bool Shows(std::string_view name) {
        const Node* node = Screen().Find(name);
        return node && node->active();
    }
    static std::string TimeHeader() {
        return Screen().Find("TimeLine")->GetInChildren<TextLocalizable>()->localizableKey();
    }
    static const EventRoadStep& StepAt(int position) {
        return EventRoad::Settings::Instance().steps[static_cast<std::size_t>(position - 1)];
    }
};

/// The board holds every row of steps, and opens scrolled to the row that the player stands on, low or high.
TEST_F(ScreenEventRoadTest, TheBoardHoldsEveryRowAndOpensOnThePlayersRow) {
    const int last = EventRoad::Settings::Instance().stepsCount();
    for (const int position : {1, last / 2, last - 1}) {
        SCOPED_TRACE(position);
        Stand(position, 0);
        OpenScreen();
        RunSeconds(2);
        const Node& board = *Screen().Find("Board");
        const Rect viewport = board.worldRect();
        const Rect content = board.Get<ScrollView>()->content().worldRect();
        EXPECT_GT(content.height, viewport.height) << "the board scrolls";
        const std::vector<ScreenEventRoadCell*> cells = Scene::FindAll<ScreenEventRoadCell>();
        ASSERT_EQ(std::ssize(cells), last);
        const ScreenEventRoadCell* standing = nullptr;
        for (const ScreenEventRoadCell* cell : cells) {
            const Rect place = cell->node().worldRect();
            EXPECT_TRUE(content.Contains(place.min()) && content.Contains(place.max()));
            if (cell->node().GetInChildren<TextLocalizable>()->text() == std::to_string(position))
                standing = cell;
        }
        ASSERT_NE(standing, nullptr);
        EXPECT_TRUE(viewport.Contains(standing->node().worldRect().center()))
            << "the player's step is in view";
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        Settle();
    }
}

/// The bricks lie mirrored at random, across and upside down, each on its own draw; the dice tell their
/// count as a plain number.
TEST_F(ScreenEventRoadTest, TheBricksLieEveryWayAndTheDiceCountIsAPlainNumber) {
    Stand(1, 3);
    OpenScreen();
    int across = 0, upDown = 0, both = 0;
    const std::vector<ScreenEventRoadCell*> cells = Scene::FindAll<ScreenEventRoadCell>();
    for (const ScreenEventRoadCell* cell : cells) {
        const Vec2 scale = cell->node().GetInChildren<Image>()->node().localScale();
        across += scale.x < 0;
        upDown += scale.y < 0;
        both += scale.x < 0 && scale.y < 0;
    }
    EXPECT_GT(across, 0);
    EXPECT_LT(across, std::ssize(cells));
    EXPECT_GT(upDown, 0);
    EXPECT_LT(upDown, std::ssize(cells));
    EXPECT_NE(both, across) << "the two draws are apart";
    EXPECT_THAT(Screen().Find("Dice")->GetAllInChildren<TextLocalizable>(),
                testing::Contains(testing::Property(&TextLocalizable::text, "3")));
}

/// The bar reads the way the board runs: a marker before the first step stands by the start flag and one on
/// the last step by the finish. In a right-to-left language the two ends change sides, the flag turns to
/// face the finish, and each marker's mask faces the other way at the size it has in any language.
TEST_F(ScreenEventRoadTest, TheBarTurnsRoundForARightToLeftLanguage) {
    const int last = EventRoad::Settings::Instance().stepsCount();
    Stand(0, 0);
    EventPlayerData& rival = road().players.front();
    rival.score = rival.score1 = last;
    rival.ts1 = static_cast<int>(RoadRunning);
    for (const std::string_view language : {"arabic", "english"}) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance().SetLanguage(language);
        OpenScreen();
        const float facing = language == "arabic" ? -1.0f : 1.0f;
        EXPECT_EQ(Screen().Find("StartFlag")->localScale().x, facing);
        const float start = Screen().Find("StartFlag")->worldRect().center().x;
        const float finish = Screen().Find("Finish")->worldRect().center().x;
        EXPECT_EQ(start < finish, language != "arabic");
        const Node& token = Scene::FindAll<ScreenEventRoadPlayer>().front()->node();
        const float tokenHeight = token.GetInChildren<UIMaskController>()->node().worldRect().height;
        const std::vector<ScreenEventRoadPlayerBar*> markers = Scene::FindAll<ScreenEventRoadPlayerBar>();
        ASSERT_FALSE(markers.empty());
        for (const ScreenEventRoadPlayerBar* marker : markers) {
            const Node& mask = marker->node().GetInChildren<UIMaskController>()->node();
            EXPECT_EQ(mask.localScale().x, facing * mask.localScale().y);
            EXPECT_LT(mask.worldRect().height, tokenHeight) << "the bar's masks are smaller than the tokens";
            const float x = marker->node().worldRect().center().x;
            const bool byTheStart = std::abs(x - start) < std::abs(x - finish);
            EXPECT_EQ(byTheStart, marker->position() == 0) << marker->position();
        }
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        Settle();
    }
}

/// On the bar the player's marker stands in a yellow frame that shows round its mask; the rivals' have none.
TEST_F(ScreenEventRoadTest, ThePlayersMarkerIsFramed) {
    Stand(12, 0);
    OpenScreen();
    RunSeconds(2);
    const Affine& toScreen = Scene::FindAll<Canvas>().front()->toScreen();
    const Bitmap picture = Renderer::current().Capture();
    int framed = 0;
    for (const ScreenEventRoadPlayerBar* marker : Scene::FindAll<ScreenEventRoadPlayerBar>()) {
        const Node* frame = marker->node().Find("UserMarker");
        ASSERT_NE(frame, nullptr);
        if (!frame->active())
            continue;
        ++framed;
        // The middle of the frame's top edge, above the mask.
        const Rect place = frame->worldRect();
        const Vec2 point = toScreen.Apply({place.center().x, place.max().y - 0.5f});
        const Color seen =
            ToColor(picture.At(FloorToInt(point.x), picture.height() - 1 - FloorToInt(point.y)));
        EXPECT_GT(seen.r, 0.8f);
        EXPECT_GT(seen.g, 0.8f);
        EXPECT_LT(seen.b, 0.3f);
    }
    EXPECT_EQ(framed, 1);
}

/// A roll tumbles to the resting frame and calls back once; whenever the number shows during it, it is the
/// face that was rolled, which is the value that the walk takes.
TEST_F(ScreenEventRoadTest, TheDiceRestsOnTheFaceItRolled) {
    Stand(1, 0);
    OpenScreen();
    const auto picture = [](std::string_view prefix) {
        for (const Image* image : Screen().Find("Dice")->GetAllInChildren<Image>())
            if (image->sprite().name().starts_with(prefix))
                return image;
        return static_cast<const Image*>(nullptr);
    };
    const Image* body = picture("events/road/dice#");
    const Image* face = picture("events/road/face#");
    ASSERT_TRUE(body && face);
    const std::string resting = body->sprite().name();
    for (int roll = 0; roll < 3; ++roll) {
        int calls = 0;
        Dice().Roll([&calls] { ++calls; });
        const std::string rolled = "events/road/face#" + std::to_string(Dice().value() - 1);
        int shown = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                if (face->node().active()) {
                    ++shown;
                    EXPECT_EQ(face->sprite().name(), rolled);
                }
                return !Dice().animated();
            },
            2));
        RunFrames(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(body->sprite().name(), resting);
        EXPECT_TRUE(face->node().active());
        EXPECT_EQ(face->sprite().name(), rolled);
        EXPECT_GT(shown, 1) << "the number shows on the way";
    }
}

/// A hop that starts while another is under way finishes the earlier one first, so the token lands where the
/// later hop sends it, upright and on its feet.
TEST_F(ScreenEventRoadTest, AHopOverAHopLandsOnTheLaterTarget) {
    Stand(1, 0);
    OpenScreen();
    RunSeconds(2);
    ScreenEventRoadPlayer& token = *Scene::FindAll<ScreenEventRoadPlayer>().front();
    const Node& mask = token.node().GetInChildren<UIMaskController>()->node();
    const Vec2 start = token.node().anchoredPosition();
    token.AnimateMovement(start + Vec2{30, 0}, 0.5f, false);
    RunSeconds(0.2f);
    token.AnimateMovement(start + Vec2{0, 30}, 0.2f, true);
    RunSeconds(1);
    EXPECT_EQ(token.node().anchoredPosition(), start + Vec2(0, 30));
    EXPECT_EQ(mask.anchoredPosition().y, 0);
    EXPECT_EQ(std::abs(mask.localScale().x), 1);
    EXPECT_EQ(mask.localScale().y, 1);
}

/// From the roll to the last hop the footer is off and the screen stays: a second press rolls nothing, and
/// the back button cannot leave the chest of the landing step behind.
TEST_F(ScreenEventRoadTest, ARollHoldsTheScreenUntilTheWalkHasEnded) {
    Stand(0, 2);
    const int chests = SavesManager::gameProgress().chestsCount;
    OpenScreen();
    EXPECT_EQ(Action().label()->localizableKey(), "str.roll");
    Tap("EventAction");
    ASSERT_TRUE(Dice().animated());
    const int rolled = Dice().value();
    EXPECT_EQ(Action().state(), ButtonExtState::Disabled);
    EXPECT_FALSE(Shows("Close"));
    Action().onClick().Raise();
    Press(Key::Escape);
    EXPECT_EQ(shell().gameState(), GameState::EventRoad);

    // The walk is still going once the dice has stopped.
    ASSERT_TRUE(RunUntil([] { return !Dice().animated(); }, 2));
    EXPECT_EQ(Action().state(), ButtonExtState::Disabled);
    Action().onClick().Raise();
    EXPECT_EQ(road().dices, 1) << "only the first press rolled";

    ASSERT_TRUE(RunUntil([] { return Action().state() == ButtonExtState::Normal; }, 5));
    const int landed = StepAt(rolled).goToStep > 0 ? StepAt(rolled).goToStep : rolled;
    EXPECT_EQ(EventRoad::userPosition(), landed);
    const bool chest = StepAt(rolled).hasChest;
    EXPECT_EQ(SavesManager::gameProgress().chestsCount, chests + (chest ? 1 : 0));
    EXPECT_EQ(EventRoad::IsChestAvailable(rolled - 1), !chest);
}

/// A roll one step from the end is cut to that step, whose chest is the epic one rather than one more chest
/// for the board's wheel, and the race is won.
TEST_F(ScreenEventRoadTest, TheLastStepOpensTheEpicChestAndWinsTheRace) {
    const int last = EventRoad::Settings::Instance().stepsCount();
    ASSERT_TRUE(StepAt(last).hasChest);
    Stand(last - 1, 1);
    const int chests = SavesManager::gameProgress().chestsCount;
    OpenScreen();
    Tap("EventAction");
    ASSERT_TRUE(RunUntil([] { return Action().state() == ButtonExtState::Normal; }, 5));
    EXPECT_EQ(EventRoad::userPosition(), last);
    EXPECT_TRUE(road().finished);
    EXPECT_FALSE(EventRoad::IsChestAvailable(last - 1));
    EXPECT_EQ(SavesManager::gameProgress().chestsCount, chests) << "no chest of the board's wheel";
    EXPECT_EQ(TimeHeader(), "str.youWon");
}

/// A roll that ends after the time is over moves nothing; the screen only turns to Finish.
TEST_F(ScreenEventRoadTest, TimeRunningOutDuringTheRollSkipsTheWalk) {
    Stand(0, 1);
    OpenScreen();
    Tap("EventAction");
    ASSERT_TRUE(Dice().animated());
    platform.clock().Advance(Day);
    ASSERT_TRUE(RunUntil([] { return !Dice().animated(); }, 2));
    RunFrames(2);
    EXPECT_EQ(EventRoad::userPosition(), 0);
    EXPECT_EQ(road().dices, 1);
    EXPECT_EQ(TimeHeader(), "str.timeIsOver");
    EXPECT_EQ(Action().state(), ButtonExtState::Normal);
    EXPECT_EQ(Action().label()->localizableKey(), "str.complete");
    Tap("EventAction");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_TRUE(road().completed);
}

/// A rival's roll made while the player was away is walked out on the board, and its chest is gone.
TEST_F(ScreenEventRoadTest, ARivalsMoveIsShownAndTakesTheChestOfItsStep) {
    Stand(0, 0);
    ASSERT_TRUE(StepAt(5).hasChest);
    EventPlayerData& rival = road().players.front();
    ASSERT_FALSE(rival.you);
    rival.score = 2;
    rival.score1 = 5;
    rival.ts1 = static_cast<int>(RoadRunning);
    OpenScreen();
    EXPECT_EQ(road().players.front().score, 5);
    EXPECT_FALSE(EventRoad::IsChestAvailable(4));
    EXPECT_EQ(Action().label()->localizableKey(), "str.play");
}

/// The board scrolls, the footer slides up from below and the close icon fades in; touches wait for all of
/// it, and only then does a rival walk the roll that the board has not shown.
TEST_F(ScreenEventRoadTest, TheEntranceEndsBeforeTheRivalsWalk) {
    Stand(0, 0);
    EventPlayerData& rival = road().players.front();
    rival.score = 2;
    rival.score1 = 5;
    rival.ts1 = static_cast<int>(RoadRunning);
    shell().ChangeGameState(GameState::EventRoad, ChangeScreenAnimation::None);
    RunFrames(3);
    const Node& panel = *Screen().Find("FooterPanel");
    const CanvasGroup& closeIcon = *Screen().Find("Close")->Get<CanvasGroup>();
    EXPECT_LT(panel.anchoredPosition().y, -Look::ButtonHeight) << "below the screen";
    EXPECT_EQ(closeIcon.alpha(), 0);
    EXPECT_FALSE(shell().touchesEnabled());
    EXPECT_EQ(road().players.front().score, 2);

    ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 3));
    EXPECT_EQ(panel.anchoredPosition().y, 0);
    EXPECT_EQ(closeIcon.alpha(), 1);
    RunFrames(1);
    EXPECT_EQ(road().players.front().score, 5);
}

TEST_F(ScreenEventRoadTest, StartLetsTheRivalsWalkAndLeavesForARun) {
    OpenScreen();
    EXPECT_EQ(Action().label()->localizableKey(), "str.btn.start");
    Tap("EventAction");
    EXPECT_TRUE(road().started);
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::Arcade; }));
}

/// A race that a rival won tells so, also when it is opened after its time.
TEST_F(ScreenEventRoadTest, ARaceARivalWonSaysSoAfterItsTime) {
    Stand(9, 0);
    road().players.front().score = road().players.front().score1 =
        EventRoad::Settings::Instance().stepsCount();
    road().finished = true;
    platform.clock().Advance(Day);
    OpenScreen();
    EXPECT_EQ(TimeHeader(), "str.finished");
}

/// A rival at the last step ends the race for all: it only completes, and counts the player's walk.
TEST_F(ScreenEventRoadTest, ARivalAtTheEndFinishesTheRaceForThePlayer) {
    Stand(9, 3);
    road().players.front().score = road().players.front().score1 =
        EventRoad::Settings::Instance().stepsCount();
    road().finished = true;
    OpenScreen();
    EXPECT_EQ(TimeHeader(), "str.finished");
    EXPECT_FALSE(Shows("Close"));
    EXPECT_FALSE(Shows("Dice"));
    const int coins = data().coinsCount();
    Tap("EventAction");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_TRUE(road().completed);
    EXPECT_EQ(data().coinsCount(), coins);
    const std::vector<AchievementProgressData>& progress = SavesManager::gameProgress().achievementsProgress;
    EXPECT_EQ(std::ranges::count_if(progress,
                                    [](const AchievementProgressData& achievement) {
                                        return achievement.type == AchievementType::CompleteFortuneMaze &&
                                               achievement.value == 1;
                                    }),
              1);
}

} // namespace
} // namespace quillrun
