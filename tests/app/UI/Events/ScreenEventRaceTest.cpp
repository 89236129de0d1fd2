#include "app/Data/DataManager.h"
#include "app/Events/BotsSettings.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/UI/Events/EventRace/ScreenEventRaceController.h"
#include "app/UI/Kit/GameScreen.h"
#include "core/Masks/MasksSettings.h"
#include "engine/UI/Image.h"
#include "helpers/Settings/Palette.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// An hour into a flag race, which begins 23 hours after noon UTC on 26 December 2026.
constexpr double RaceRunning = 1'798'290'000 + 82'800 + 3600;

class ScreenEventRaceTest : public ShellTest {
protected:
    ScreenEventRaceTest() : ShellTest(RaceRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        ASSERT_TRUE(EventRace::inProgress());
    }

    static EventRaceState& race() { return SavesManager::gameProgress().eventRaceState; }
    static Node& Screen() { return shell().activeScreen()->node(); }
    static std::vector<std::string> Flags() {
        std::vector<std::string> flags;
        for (const ScreenEventRacePlayer* lane : Screen().GetAllInChildren<ScreenEventRacePlayer>())
            flags.push_back(lane->node().GetInChildren<TextLocalizable>()->text());
        return flags;
    }
};

/// A rival reached the goal, and the screen has not yet shown the last flags of anybody: it shows them, and
/// pays the place that they give.
TEST_F(ScreenEventRaceTest, AFinishedRaceShowsTheFlagsItPaysBy) {
    race().started = race().finished = true;
    const std::vector<int> live{3, 25, 20, 7, 1};
    for (std::size_t lane = 0; lane < race().players.size(); ++lane) {
        race().players[lane].score = 0;
        race().players[lane].score1 = live[lane];
    }
    ASSERT_TRUE(race().players[2].you);
    const int coins = SavesManager::gameProgress().coinsCount;
    shell().ChangeGameState(GameState::EventRace, ChangeScreenAnimation::None);
    // The lanes open on the flags last shown, and glide only once the wings have spread, each racer with
    // the trail that it had.
    ASSERT_TRUE(RunUntil([] { return !Flags()[0].empty(); }, 1));
    EXPECT_THAT(Flags(), testing::Each("0"));
    const auto trails = [] {
        std::vector<float> heights;
        for (const ScreenEventRacePlayer* lane : Screen().GetAllInChildren<ScreenEventRacePlayer>())
            heights.push_back(lane->trail().node().size().y);
        return heights;
    };
    const std::vector<float> before = trails();
    ASSERT_TRUE(RunUntil([] { return Flags()[1] == "25"; }, 2));
    EXPECT_EQ(platform.audio().CountPlayed("ui/wings"), 2) << "the wings have spread first";
    RunSeconds(0.5f);
    EXPECT_EQ(trails(), before) << "mid-glide";
    Settle();
    EXPECT_THAT(Flags(), testing::ElementsAre("3", "25", "20", "7", "1"));
    EXPECT_EQ(EventRace::realRank(), 1);
    RunSeconds(1.5f);
    EXPECT_EQ(platform.audio().CountPlayed("ui/claim"), 1) << "the winner's arrival is cheered";

    Tap("EventAction");
    ASSERT_TRUE(RunUntil([] { return shell().topPopup() != nullptr; }, 3));
    RunSeconds(1);
    Tap("Claim");
    ASSERT_TRUE(RunUntil([] { return shell().gameState() == GameState::MainMenu; }));
    EXPECT_EQ(SavesManager::gameProgress().coinsCount, coins + EventRaceSettings::Instance().coinsValue2);
}

/// Every racer's flags stand in a yellow bubble; once the race is over, the winner's bubble turns green.
TEST_F(ScreenEventRaceTest, EveryBubbleIsYellowButTheWinnersOnceTheRaceIsOver) {
    race().started = true;
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "running");
        race().finished = finished;
        for (std::size_t lane = 0; lane < race().players.size(); ++lane)
            race().players[lane].score = race().players[lane].score1 = static_cast<int>(lane) + 1;
        shell().ChangeGameState(GameState::EventRace, ChangeScreenAnimation::None);
        Settle();
        for (const ScreenEventRacePlayer* lane : Screen().GetAllInChildren<ScreenEventRacePlayer>()) {
            const bool winner = finished && lane == Screen().GetAllInChildren<ScreenEventRacePlayer>().back();
            EXPECT_EQ(lane->node().GetInChildren<Image>()->color(),
                      winner ? Palette::Green : Palette::Yellow);
        }
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        Settle();
    }
}

/// Beside each racer's mask stands its face: the player's mask icon in its colour, a rival's face when its
/// name has one, and otherwise the icon of the rival's mask in that mask's colour.
TEST_F(ScreenEventRaceTest, EachLaneShowsItsRacersFaceBesideTheMask) {
    race().started = true;
    std::vector<std::string> withFace;
    std::vector<std::string> faceless;
    for (const BotsSettings::BotData& bot : BotsSettings::Instance().botsNamesEn.bots)
        (BotsSettings::BotIconWithName(bot.name) ? withFace : faceless).push_back(bot.name);
    ASSERT_FALSE(withFace.empty());
    ASSERT_FALSE(faceless.empty());
    race().players[0].name = withFace[0];
    race().players[1].name = faceless[0];
    shell().ChangeGameState(GameState::EventRace, ChangeScreenAnimation::None);
    Settle();
    const std::vector<ScreenEventRacePlayer*> lanes = Screen().GetAllInChildren<ScreenEventRacePlayer>();
    const auto icon = [&](std::size_t lane) { return lanes.at(lane)->node().Find("Icon")->Get<Image>(); };
    EXPECT_EQ(icon(0)->sprite(), BotsSettings::BotIconWithName(withFace[0]));
    EXPECT_EQ(icon(0)->color(), Color::White()) << "a face is not tinted";
    const MasksSettings::List masks = MasksSettings::masksList();
    const MaskData& rivalMask = *masks[static_cast<std::size_t>(race().players[1].icon) % masks.size()];
    EXPECT_EQ(icon(1)->sprite(), rivalMask.icon());
    EXPECT_EQ(icon(1)->color(), rivalMask.mainColor());
    const MaskData& own = *MasksSettings::FindMaskData(DataManager::Instance().activeMaskId());
    ASSERT_TRUE(race().players[2].you);
    EXPECT_EQ(icon(2)->sprite(), own.icon());
    EXPECT_EQ(icon(2)->color(), own.mainColor());
}

/// Flags gained in a run: the lanes show the old counts while the header's wings spread apart, with a beat
/// of sound each, and then move up to the new ones.
TEST_F(ScreenEventRaceTest, TheLanesMoveUpToNewFlagsOnceTheWingsHaveSpread) {
    race().started = true;
    for (EventPlayerData& racer : race().players) {
        racer.score = 1;
        racer.score1 = racer.you ? 6 : 1;
    }
    const auto leftWings = [] {
        std::vector<float> xs;
        for (const Image* image : Screen().Find("Header")->GetAllInChildren<Image>())
            if (image->node().name() == "Wing" && image->node().anchoredPosition().x < 0)
                xs.push_back(image->node().anchoredPosition().x);
        return xs;
    };
    shell().ChangeGameState(GameState::EventRace, ChangeScreenAnimation::None);
    // Once the screen has started, before the wings have moved.
    ASSERT_TRUE(RunUntil([&] { return leftWings().size() == 2 && !Flags()[0].empty(); }, 1));
    EXPECT_THAT(Flags(), testing::Each("1"));
    EXPECT_EQ(leftWings()[0], leftWings()[1]) << "folded";
    ASSERT_TRUE(RunUntil([] { return Flags()[2] == "6"; }, 2));
    EXPECT_EQ(platform.audio().CountPlayed("ui/wings"), 2);
    EXPECT_NE(leftWings()[0], leftWings()[1]) << "spread";

    // The footer waits below the screen until the lanes have moved, and touches wait for the footer.
    const Node& panel = *Screen().Find("FooterPanel");
    EXPECT_LT(panel.anchoredPosition().y, 0);
    EXPECT_FALSE(shell().touchesEnabled());
    ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 3));
    EXPECT_EQ(panel.anchoredPosition().y, 0);
}

/// The rivals race on while the game is away: back in focus, the lanes move up to what they gained.
TEST_F(ScreenEventRaceTest, BackFromAPauseTheLanesShowWhatTheRivalsGained) {
    race().started = true;
    shell().ChangeGameState(GameState::EventRace, ChangeScreenAnimation::None);
    Settle();
    engine->SetFocus(false);
    RunFrames(1);
    const int gained = race().players[0].score + 4;
    race().players[0].score1 = gained;
    engine->SetFocus(true);
    EXPECT_TRUE(RunUntil([&] { return Flags()[0] == std::to_string(gained); }, 2));
    EXPECT_FALSE(EventRace::IsScoreChanged());
}

} // namespace
} // namespace quillrun
