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
        EventEntry<EventSeason>{
            .screen = GameState::EventSeason,
            .linkName = DataManager::EventSeasonName,
            .calendar = &Keys::ev_drusk_season_settings,
            .saveField = &Saved::eventSeasonState,
            .unlocked = &DataManager::evSeasonAvailable,
            .menuTurn = 0,
            .developerTurn = 3,
            .developerName = "Season pass",
        },
        EventEntry<EventSculls>{
            .screen = GameState::EventSculls,
            .linkName = DataManager::EventScullsName,
            .calendar = &Keys::ev_drusk_league_settings,
            .saveField = &Saved::eventScullsState,
            .unlocked = &DataManager::evScullsAvailable,
            .menuTurn = 6,
            .developerTurn = 4,
            .developerName = "Skulls league",
        },
        EventEntry<EventSnake>{
            .screen = GameState::EventSnake,
            .linkName = DataManager::EventSnakeName,
            .calendar = &Keys::ev_snake_settings,
            .saveField = &Saved::eventSnakeState,
            .unlocked = &DataManager::evSnakeAvailable,
            .menuTurn = 2,
            .developerTurn = 2,
            .developerName = "Snake league",
        },
        EventEntry<EventBoss>{
            .screen = GameState::EventBoss,
            .linkName = DataManager::EventBossName,
            .calendar = &Keys::ev_boss_clash_settings,
            .saveField = &Saved::eventBossState,
            .unlocked = &DataManager::evBossAvailable,
            .menuTurn = 3,
            .developerTurn = 1,
            .developerName = "Boss clash",
        },
        EventEntry<EventRace>{
            .screen = GameState::EventRace,
            .linkName = DataManager::EventRaceName,
            .calendar = &Keys::ev_blast_off_settings,
            .saveField = &Saved::eventRaceState,
            .unlocked = &DataManager::evRaceAvailable,
            .menuTurn = 7,
            .developerTurn = 7,
            .developerName = "Flag race",
        },
        EventEntry<EventLava>{
            .screen = GameState::EventLava,
            .linkName = DataManager::EventLavaName,
            .calendar = &Keys::ev_lava_quest_settings,
            .saveField = &Saved::eventLavaState,
            .unlocked = &DataManager::evLavaAvailable,
            .menuTurn = 4,
            .developerTurn = 6,
            .developerName = "Lava tower",
        },
        EventEntry<EventColor>{
            .screen = GameState::EventColor,
            .linkName = DataManager::EventColorName,
            .calendar = &Keys::ev_color_quest_settings,
            .saveField = &Saved::eventColorState,
            .unlocked = &DataManager::evColorAvailable,
            .menuTurn = 1,
            .developerTurn = 0,
            .developerName = "Colour quest",
        },
        EventEntry<EventGems>{
            .screen = GameState::EventGems,
            .linkName = DataManager::EventGemsName,
            .calendar = &Keys::ev_gems_seeker_settings,
            .saveField = &Saved::eventGemsState,
            .unlocked = &DataManager::evGemsAvailable,
            .menuTurn = 5,
            .developerTurn = 5,
            .developerName = "Gems seeker",
        },
        EventEntry<EventWord>{
            .screen = GameState::Undefined,
            .linkName = "",
            .calendar = &Keys::ev_word_of_day_settings,
            .saveField = &Saved::eventWordState,
            .unlocked = &DataManager::evWordAvailable,
            .menuTurn = NoTurn,
            .developerTurn = 9,
            .developerName = "Word of the day",
        },
        EventEntry<EventRoad>{
            .screen = GameState::EventRoad,
            .linkName = "",
            .calendar = &Keys::ev_fortune_maze_settings,
            .saveField = &Saved::eventRoadState,
            .unlocked = &DataManager::evRoadAvailable,
            .menuTurn = 8,
            .developerTurn = 8,
            .developerName = "Dice board",
        },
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
