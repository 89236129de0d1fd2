/*
 * Walks the table of events and checks that it agrees with the screens, links, calendars and
 * fields of the save. The walks take generic lambdas because the entries differ in type. Two
 * further walks pin the order of the main menu and of the developers' menu, so an event added to
 * either has to be placed in these expectations as well.
 */
#include "app/Events/EventRegistry.h"

#include "app/Events/SavedEventState.h"
#include "tests/app/ModelTest.h"

#include <set>

namespace quillrun {
namespace {

using EventRegistryTest = ModelTest;

TEST_F(EventRegistryTest, EveryEventScreenBelongsToOneEventAndEveryLinkReachesIt) {
    // A multiset, so that a screen claimed by two events shows up below as a count of 2.
    std::multiset<GameState> screens;
    std::set<std::string_view> links;
    std::vector<TuningKey> calendars;
    EventRegistry::ForEach([&](const auto& entry) {
        screens.insert(entry.screen);
        EXPECT_EQ(std::ranges::count(calendars, entry.calendar), 0) << ToString(entry.screen);
        calendars.push_back(entry.calendar);
        if (!entry.linkName.empty()) {
            EXPECT_TRUE(links.insert(entry.linkName).second) << entry.linkName;
            EXPECT_EQ(EventRegistry::ScreenNamed(entry.linkName), entry.screen) << entry.linkName;
        }
    });
    // The loop relies on the event screens having consecutive values from `EventSculls` to
    // `EventRoad`. A screen added between them fails here until an entry claims it.
    for (int state = static_cast<int>(GameState::EventSculls);
         state <= static_cast<int>(GameState::EventRoad); ++state)
        EXPECT_EQ(screens.count(static_cast<GameState>(state)), 1U)
            << ToString(static_cast<GameState>(state));
    // One event has no screen of its own, which is why the developers' menu has ten rows and the
    // main menu nine turns.
    EXPECT_EQ(screens.count(GameState::Undefined), 1U);
    EXPECT_EQ(calendars.size(), EventRegistry::Count);
    EXPECT_EQ(EventRegistry::ScreenNamed("undefined"), GameState::Undefined);
    EXPECT_EQ(EventRegistry::ScreenNamed(""), GameState::Undefined);
}

TEST_F(EventRegistryTest, TheMainMenuLooksAtTheEventsInItsOwnOrder) {
    using enum GameState;
    std::vector<GameState> turns;
    EventRegistry::ForEachInMenuTurn([&](const auto& entry) { turns.push_back(entry.screen); });
    EXPECT_EQ(turns, (std::vector{EventSeason, EventColor, EventSnake, EventBoss, EventLava, EventGems,
                                  EventSculls, EventRace, EventRoad}));
}

TEST_F(EventRegistryTest, TheDevelopersMenuHasOneRowForEachEvent) {
    std::vector<std::string_view> rows;
    EventRegistry::ForEachInDeveloperTurn([&](const auto& entry) { rows.push_back(entry.developerName); });
    EXPECT_EQ(rows, (std::vector<std::string_view>{
                        "Colour quest", "Boss clash", "Snake league", "Season pass", "Skulls league",
                        "Gems seeker", "Lava tower", "Flag race", "Dice board", "Word of the day"}));
}

TEST_F(EventRegistryTest, EachEventKeepsItsStateInItsOwnFieldOfTheSave) {
    StartPastTutorial();
    EventRegistry::ForEach([&]<class Entry>(const Entry& entry) {
        // Comparing addresses proves that both ways lead to the same object, which equal contents
        // would not.
        EXPECT_EQ(&(progress().*entry.saveField), &SavedEventState<typename Entry::State>());
        EXPECT_EQ(EventRegistry::StatusOf(entry.screen),
                  entry.screen == GameState::Undefined ? EventStatus::NotAvailable : Entry::Event::status());
    });
    EXPECT_EQ(EventRegistry::StatusOf(GameState::MainMenu), EventStatus::NotAvailable);
}

} // namespace
} // namespace quillrun
