#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/UI/Events/EventViews.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Main/Events/NodeEventCell.h"
#include "app/UI/Main/Events/SubScreenEventsController.h"
#include "app/UI/Main/ScreenMainController.h"
#include "engine/Storage/Preferences.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"
#include "helpers/Settings/GameSettings.h"
#include "helpers/TimeManager/QvTimeManager.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// Noon UTC on 26 December 2026, when the first events run; the others begin 23 and 47 hours later, and are
/// looked at an hour into their time.
constexpr double Noon = 1'798'290'000;
constexpr int Hour = 3'600;
constexpr double Later = Noon + 24 * Hour;
constexpr double Latest = Noon + 48 * Hour;

/// A player past the tutorial on the events tab, at a given time.
class EventCellTest : public ShellTest {
protected:
    explicit EventCellTest(double launch) : ShellTest(launch) {}

    void SetUp() override {
        ShellTest::SetUp();
        WaitForIntro();
        data().CompleteTutorial();
        data().ClaimSubscriptionReward(data().subscriptionRewardCount());
    }

    void OpenTab() {
        data().activeTab = ScreenMainController::Events;
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        RunFrames(2);
    }

    static NodeEventCell& Cell(GameState eventId) {
        const auto& cells = Ref(shell().subScreen()->Get<SubScreenEventsController>())->cells();
        const auto cell = std::ranges::find_if(
            cells, [eventId](const Ref<NodeEventCell>& each) { return each->eventId() == eventId; });
        EXPECT_NE(cell, cells.end()) << ToString(eventId);
        return **cell;
    }

    /// The names of the figures the cell shows, with their values: "Lives=3".
    static std::vector<std::string> Figures(const NodeEventCell& cell) {
        std::vector<std::string> shown;
        const Node& row = cell.content().Find("Figure") ? *cell.content().Find("Figure")->parent()
                                                        : *cell.content().Find("Lives")->parent();
        for (int index = 0; index < row.childCount(); ++index) {
            const Node& figure = row.child(index);
            if (figure.active() && figure.childCount() == 2 && figure.child(0).childCount() == 1 &&
                figure.child(0).child(0).Get<Image>())
                shown.push_back(figure.name() + "=" + figure.GetInChildren<TextLocalizable>()->text());
        }
        return shown;
    }

    /// The colour of the cell's frame.
    static Color Frame(const NodeEventCell& cell) { return cell.content().Get<Image>()->color(); }

    /// The sprite of the one picture the cell shows.
    static std::string Picture(const NodeEventCell& cell) {
        const Node& holder = *Ref(cell.content().Find("Picture"));
        std::string shown;
        for (int index = 0; index < holder.childCount(); ++index)
            if (holder.child(index).active())
                shown += holder.child(index).Get<Image>()->sprite().name();
        return shown;
    }
};

struct Running {
    const char* name;
    GameState eventId;
    double launch;
    /// The figures at the start of an occurrence, in their order on the cell.
    std::vector<std::string> figures;

    friend void PrintTo(const Running& event, std::ostream* out) { *out << event.name; }
};

class EventCellFiguresTest : public EventCellTest, public testing::WithParamInterface<Running> {
protected:
    EventCellFiguresTest() : EventCellTest(GetParam().launch + Hour) {}
};

/// Each running event shows its own standing: lives left, the player's place, what was collected.
TEST_P(EventCellFiguresTest, ARunningEventShowsItsStanding) {
    OpenTab();
    const NodeEventCell& cell = Cell(GetParam().eventId);
    ASSERT_TRUE(cell.available());
    EXPECT_EQ(Figures(cell), GetParam().figures);
}

INSTANTIATE_TEST_SUITE_P(
    , EventCellFiguresTest,
    testing::Values(Running{"season", GameState::EventSeason, Noon, {"Crowns=0"}},
                    Running{"skulls", GameState::EventSculls, Noon, {"Place=50", "Score=0"}},
                    Running{"boss", GameState::EventBoss, Noon, {"Lives=5"}},
                    Running{"lava", GameState::EventLava, Noon, {"Players=50/50"}},
                    Running{"snake", GameState::EventSnake, Later, {"Place=50", "Score=0", "Lives=5"}},
                    Running{"flags", GameState::EventRace, Later, {"Place=5", "Score=0"}},
                    Running{"colour", GameState::EventColor, Latest, {"Lives=3"}},
                    Running{"gems", GameState::EventGems, Latest, {"Gems=0", "Lives=5"}},
                    Running{"dice", GameState::EventRoad, Latest, {"Dices=0", "Position=0"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WithLives {
    const char* name;
    GameState eventId;
    double launch;
    /// Spends every life, the first of which comes back in two seconds.
    void (*spendAll)(int now);

    friend void PrintTo(const WithLives& event, std::ostream* out) { *out << event.name; }
};

template <class Manager, auto Field>
void SpendAll(int now) {
    auto& state = SavesManager::gameProgress().*Field;
    state.attempts = Manager::attemptsMax();
    state.attemptTimestamp = now - Manager::Settings::Instance().attemptRestoreCooldown + 2;
}

class EventCellLivesTest : public EventCellTest, public testing::WithParamInterface<WithLives> {
protected:
    EventCellLivesTest() : EventCellTest(GetParam().launch + Hour) {}
};

/// A life comes back while the tab is open, and the cell counts it without a tap.
/// It shows on the next physics step after the cooldown has run out.
TEST_P(EventCellLivesTest, ALifeComesBackWhileTheTabIsOpen) {
    const int now = static_cast<int>(platform.clock().utcNow());
    GetParam().spendAll(now);
    OpenTab();
    const NodeEventCell& cell = Cell(GetParam().eventId);
    const Node& lives = *Ref(cell.content().Find("Lives"));
    ASSERT_TRUE(lives.active());
    EXPECT_EQ(lives.GetInChildren<TextLocalizable>()->text(), "0");
    ASSERT_TRUE(RunUntil([&] { return platform.clock().utcNow() >= now + 2; }, 4));
    RunFrames(3);
    EXPECT_EQ(lives.GetInChildren<TextLocalizable>()->text(), "1");
}

INSTANTIATE_TEST_SUITE_P(, EventCellLivesTest,
                         testing::Values(WithLives{"boss", GameState::EventBoss, Noon,
                                                   &SpendAll<EventBoss, &GameProgressData::eventBossState>},
                                         WithLives{"snake", GameState::EventSnake, Later,
                                                   &SpendAll<EventSnake, &GameProgressData::eventSnakeState>},
                                         WithLives{"gems", GameState::EventGems, Latest,
                                                   &SpendAll<EventGems, &GameProgressData::eventGemsState>}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Race {
    const char* name;
    GameState eventId;
    double launch;
    void (*start)();
    const std::vector<EventPlayerData>& (*players)();

    friend void PrintTo(const Race& race, std::ostream* out) { *out << race.name; }
};

class EventCellRaceTest : public EventCellTest, public testing::WithParamInterface<Race> {
protected:
    EventCellRaceTest() : EventCellTest(GetParam().launch + Hour) {}
};

int RivalsScore(const std::vector<EventPlayerData>& players) {
    int total = 0;
    for (const EventPlayerData& player : players)
        total += player.you ? 0 : player.score1;
    return total;
}

/// Once the player has given the start, the rivals move on while the tab alone is open.
TEST_P(EventCellRaceTest, TheRivalsCatchUpWhileTheTabIsOpen) {
    GetParam().start();
    OpenTab();
    const int before = RivalsScore(GetParam().players());
    platform.clock().Advance(6 * Hour);
    RunFrames(2);
    EXPECT_TRUE(RunUntil([&] { return RivalsScore(GetParam().players()) > before; }, 2));
}

INSTANTIATE_TEST_SUITE_P(, EventCellRaceTest,
                         testing::Values(Race{"flags", GameState::EventRace, Later, &EventRace::StartRace,
                                              []() -> const std::vector<EventPlayerData>& {
                                                  return SavesManager::gameProgress().eventRaceState.players;
                                              }},
                                         Race{"dice", GameState::EventRoad, Latest, &EventRoad::StartEvent,
                                              []() -> const std::vector<EventPlayerData>& {
                                                  return SavesManager::gameProgress().eventRoadState.players;
                                              }}),
                         [](const auto& info) { return std::string(info.param.name); });

class EventCellAtNoonTest : public EventCellTest {
protected:
    EventCellAtNoonTest() : EventCellTest(Noon + Hour) {}
};

/// A "!" marks the events that wait for a visit, and goes once the event has been seen.
TEST_F(EventCellAtNoonTest, TheBadgeMarksTheEventsToVisit) {
    OpenTab();
    const std::vector<GameState> toVisit = data().eventsToVisit();
    ASSERT_EQ(std::ranges::count(toVisit, GameState::EventBoss), 1);
    for (const GameState eventId : {GameState::EventSeason, GameState::EventSculls, GameState::EventBoss,
                                    GameState::EventLava, GameState::EventColor, GameState::EventGems})
        EXPECT_EQ(Cell(eventId).button().badgeValue(), std::ranges::count(toVisit, eventId) > 0 ? -1 : 0)
            << ToString(eventId);
    EXPECT_EQ(Cell(GameState::EventColor).button().badgeValue(), 0) << "it has not begun";

    data().VisitEvent(GameState::EventBoss);
    EXPECT_TRUE(RunUntil([&] { return Cell(GameState::EventBoss).button().badgeValue() == 0; }, 2));
}

/// The frame is green while the occurrence runs or waits to be completed, and yellow while the next is due; a
/// finished occurrence keeps its figures and stops counting, and a countdown that runs out begins the next.
TEST_F(EventCellAtNoonTest, TheFrameAndTheTimerFollowTheStatus) {
    OpenTab();
    const NodeEventCell& boss = Cell(GameState::EventBoss);
    const NodeEventCell& race = Cell(GameState::EventRace);
    EXPECT_EQ(Frame(boss), GameSettings::greenColor());
    EXPECT_EQ(boss.state().localizableKey(), "str.events.endsIn");
    EXPECT_EQ(Frame(race), GameSettings::yellowColor());
    EXPECT_EQ(race.state().localizableKey(), "str.events.startsIn");

    // The window opens in the second after the countdown has run out.
    platform.clock().Advance(EventRace::timeToNext());
    ASSERT_TRUE(RunUntil([] { return EventRace::inProgress(); }, 1.1f));
    RunFrames(3);
    EXPECT_EQ(Frame(race), GameSettings::greenColor());
    EXPECT_EQ(race.state().localizableKey(), "str.events.endsIn");

    platform.clock().Advance(EventBoss::timeLeft());
    RunFrames(3);
    ASSERT_TRUE(EventBoss::timeIsOver());
    EXPECT_EQ(Frame(boss), GameSettings::greenColor());
    EXPECT_EQ(boss.state().localizableKey(), "str.timeIsOver");
    EXPECT_EQ(Figures(boss), std::vector<std::string>{"Lives=5"});
    const std::string shown = boss.state().text();
    RunSeconds(2);
    EXPECT_EQ(boss.state().text(), shown);
}

/// Every event's name, in its cell and at the head of its screen, and the longest lines of the cell's time
/// keep their full size in every language.
TEST_F(EventCellAtNoonTest, EveryNameAndTimeIsShownAtFullSizeInEveryLanguage) {
    LocalizationManager& texts = LocalizationManager::Instance();
    struct Time {
        std::string_view key;
        int seconds;
    };
    // The widest of each unit's figures: weeks and days, days and hours, hours and minutes.
    const Time times[] = {{"str.events.endsIn", 27 * 86'400 + 23 * 3'600},
                          {"str.events.endsIn", 6 * 86'400 + 23 * 3'600},
                          {"str.events.endsIn", 23 * 3'600 + 59 * 60},
                          {"str.events.startsIn", 6 * 86'400 + 23 * 3'600},
                          {"str.events.startsIn", 23 * 3'600 + 59 * 60}};
    const auto fullSize = [](const Label& label, std::string_view where) {
        EXPECT_EQ(label.drawnFontSize(), label.fontSize()) << where << " " << label.text();
        EXPECT_FALSE(label.overflows()) << where << " " << label.text();
    };
    // Every event screen heads its page alike; the boss's is open at this hour.
    shell().ChangeGameState(GameState::EventBoss, ChangeScreenAnimation::None);
    Settle();
    TextLocalizable& heading =
        *shell().activeScreen()->node().Find("Header")->GetInChildren<TextLocalizable>();
    for (const std::string& language : texts.languages()) {
        texts.SetLanguage(language);
        for (const EventViews& views : AllEventViews()) {
            heading.SetLocalizableKeyAndParams(views.cell().nameKey, " ");
            RunFrames(1);
            fullSize(heading, language + " screen");
        }
    }
    OpenTab();
    for (const std::string& language : texts.languages()) {
        texts.SetLanguage(language);
        for (const EventViews& views : AllEventViews()) {
            NodeEventCell& cell = Cell(views.screen());
            TextLocalizable& state = *cell.state().node().Get<TextLocalizable>();
            for (const Time& time : times) {
                const TimeText shown = QvTimeManager::SeparateTimeToLocalizedString(time.seconds);
                state.SetLocalizableKeyAndParams(time.key, texts.GetTextValue(shown.key, shown.parameters));
                RunFrames(1);
                fullSize(cell.name(), language + " cell");
                fullSize(state, language + " cell");
            }
        }
    }
}

class EventCellLockedTest : public EventCellAtNoonTest {
protected:
    void SetUp() override {
        // The boss waits for the fifth stage; the tuning is read when the game starts.
        Preferences::current().SetString(QvRemoteConfig::ConfigKey, R"({"stages_to_event_boss":5})");
        EventCellAtNoonTest::SetUp();
    }
};

/// An event behind its gate shows the disabled cell, counts nothing and opens nothing.
TEST_F(EventCellLockedTest, ALockedEventShowsTheDisabledCellAndOpensNothing) {
    OpenTab();
    NodeEventCell& cell = Cell(GameState::EventBoss);
    EXPECT_FALSE(cell.available());
    EXPECT_EQ(cell.button().state(), ButtonExtState::Disabled);
    EXPECT_EQ(cell.state().localizableKey(), "str.btn.noAvailable");
    EXPECT_TRUE(Figures(cell).empty());
    EXPECT_EQ(cell.button().badgeValue(), 0);
    EXPECT_TRUE(Cell(GameState::EventSculls).available()) << "only the boss has a gate";
    EXPECT_EQ(Frame(cell), GameSettings::purpleColor());
    // Locked or not, the cell shows the boss of this occurrence, or of the next once it is completed.
    const std::string bosses[] = {"bosses/ape/head", "events/boss/spider"};
    std::set<std::string> shown;
    for (const bool completed : {false, true}) {
        SavesManager::gameProgress().eventBossState.completed = completed;
        cell.UpdateContent();
        EXPECT_EQ(Picture(cell), bosses[EventBoss::bossIndex()]) << completed;
        shown.insert(Picture(cell));
    }
    EXPECT_EQ(shown.size(), 2u);

    cell.button().onClick().Raise();
    Settle();
    EXPECT_EQ(shell().gameState(), GameState::MainMenu);
}

} // namespace
} // namespace quillrun
