#pragma once

#include "app/Data/DataManager.h"
#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/Events/EventRoad/EventRoad.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/Events/EventWord/EventWord.h"
#include "app/Saves/GameProgressData.h"
#include "helpers/RemoteConfig/TuningJson.h"

#include <tuple>

namespace quillrun {

/// What the rest of the program needs to know of one recurring event to enumerate it.
template <class Manager>
struct EventEntry {
    using Event = Manager;
    using State = typename Manager::SavedState;

    /// The state of its screen, which is also its id in badges; Undefined for an event without one.
    GameState screen;
    /// The name by which a link opens its screen; empty when no link does.
    std::string_view linkName;
    /// The tuning value that holds its calendar.
    TuningKey calendar;
    /// Where the save keeps its state.
    State GameProgressData::*saveField;
    /// The gate of the stages that the player must have reached to see it.
    bool (DataManager::*unlocked)() const;
    /// Its turn when the main menu looks for an event to finish, from 0; `NoTurn` for one that it skips.
    int menuTurn;
    /// Its row among the events of the developers' menu, from 0, and the caption there, which is not
    /// translated.
    int developerTurn;
    std::string_view developerName;
};

inline constexpr int NoTurn = -1;

/// The one list of the recurring events, in the order in which they start. Adding an event is adding its
/// folders, its line here, and the names that its line refers to; `docs/screens.md` lists the steps.
struct EventRegistry {
    using Keys = QvRemoteConfigValues;
    using Saved = GameProgressData;

    static constexpr std::tuple Entries{
        EventEntry<EventSeason>{GameState::EventSeason, DataManager::EventSeasonName,
                                &Keys::ev_drusk_season_settings, &Saved::eventSeasonState,
                                &DataManager::evSeasonAvailable, 0, 3, "Season pass"},
        EventEntry<EventSculls>{GameState::EventSculls, DataManager::EventScullsName,
                                &Keys::ev_drusk_league_settings, &Saved::eventScullsState,
                                &DataManager::evScullsAvailable, 6, 4, "Skulls league"},
        EventEntry<EventSnake>{GameState::EventSnake, DataManager::EventSnakeName, &Keys::ev_snake_settings,
                               &Saved::eventSnakeState, &DataManager::evSnakeAvailable, 2, 2, "Snake league"},
        EventEntry<EventBoss>{GameState::EventBoss, DataManager::EventBossName, &Keys::ev_boss_clash_settings,
                              &Saved::eventBossState, &DataManager::evBossAvailable, 3, 1, "Boss clash"},
        EventEntry<EventRace>{GameState::EventRace, DataManager::EventRaceName, &Keys::ev_blast_off_settings,
                              &Saved::eventRaceState, &DataManager::evRaceAvailable, 7, 7, "Flag race"},
        EventEntry<EventLava>{GameState::EventLava, DataManager::EventLavaName, &Keys::ev_lava_quest_settings,
                              &Saved::eventLavaState, &DataManager::evLavaAvailable, 4, 6, "Lava tower"},
        EventEntry<EventColor>{GameState::EventColor, DataManager::EventColorName,
                               &Keys::ev_color_quest_settings, &Saved::eventColorState,
                               &DataManager::evColorAvailable, 1, 0, "Colour quest"},
        EventEntry<EventGems>{GameState::EventGems, DataManager::EventGemsName,
                              &Keys::ev_gems_seeker_settings, &Saved::eventGemsState,
                              &DataManager::evGemsAvailable, 5, 5, "Gems seeker"},
        EventEntry<EventWord>{GameState::Undefined, "", &Keys::ev_word_of_day_settings,
                              &Saved::eventWordState, &DataManager::evWordAvailable, NoTurn, 9,
                              "Word of the day"},
        EventEntry<EventRoad>{GameState::EventRoad, "", &Keys::ev_fortune_maze_settings,
                              &Saved::eventRoadState, &DataManager::evRoadAvailable, 8, 8, "Dice board"},
    };

    static constexpr std::size_t Count = std::tuple_size_v<decltype(Entries)>;

    /// Calls `visit(entry)` for every event, in the order of the list.
    template <class Visit>
    static constexpr void ForEach(Visit&& visit) {
        std::apply([&](const auto&... entry) { (visit(entry), ...); }, Entries);
    }

    /// The number of events with a screen of their own.
    static constexpr std::size_t ScreensCount() {
        std::size_t count = 0;
        ForEach([&](const auto& entry) { count += entry.screen != GameState::Undefined ? 1 : 0; });
        return count;
    }

    /// The status of the event whose screen is this state; NotAvailable for any other state.
    static EventStatus StatusOf(GameState screen) {
        EventStatus status = EventStatus::NotAvailable;
        ForEach([&]<class Entry>(const Entry& entry) {
            if (entry.screen == screen && screen != GameState::Undefined)
                status = Entry::Event::status();
        });
        return status;
    }

    /// Calls `visit(entry)` for every event that the main menu looks at, in their turns.
    template <class Visit>
    static constexpr void ForEachInMenuTurn(Visit&& visit) {
        ForEachInTurn([](const auto& entry) { return entry.menuTurn; }, visit);
    }

    /// Calls `visit(entry)` for every event, in the rows of the developers' menu.
    template <class Visit>
    static constexpr void ForEachInDeveloperTurn(Visit&& visit) {
        ForEachInTurn([](const auto& entry) { return entry.developerTurn; }, visit);
    }

    /// Hands a pick-up that a run reports to the event that counts it, if one does.
    static void CollectPickup(std::string_view tag, int count) {
        ForEach([&]<class Entry>(const Entry&) {
            if constexpr (requires { Entry::Event::PickupTag; }) {
                if (tag == Entry::Event::PickupTag)
                    Entry::Event::CollectPickup(count);
            }
        });
    }

    /// The screen that a link names; Undefined when it names none.
    static GameState ScreenNamed(std::string_view linkName) {
        GameState screen = GameState::Undefined;
        ForEach([&](const auto& entry) {
            if (!entry.linkName.empty() && entry.linkName == linkName)
                screen = entry.screen;
        });
        return screen;
    }

private:
    template <class TurnOf, class Visit>
    static constexpr void ForEachInTurn(TurnOf turnOf, Visit& visit) {
        for (int turn = 0; turn < static_cast<int>(Count); ++turn) {
            ForEach([&](const auto& entry) {
                if (turnOf(entry) == turn)
                    visit(entry);
            });
        }
    }
};

} // namespace quillrun
