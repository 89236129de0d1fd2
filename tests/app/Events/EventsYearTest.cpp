/*
 * Plays a simulated year in three time zones and compares what each event did with a history
 * worked out from its calendar. On each visit `Attend` brings the events up to date and records
 * what began and ended, then `Play` makes progress in small steps. At random points the engine is
 * restarted from its saves, between visits or between steps. The records gather in `_histories`
 * and are judged once the year is over.
 */
#include "tests/app/Events/AllEvents.h"
#include "tests/app/Events/EventsTest.h"

#include <functional>
#include <map>

namespace quillrun {
namespace {

// Offsets from UTC. The summer one holds from day 118 to day 327, by the northern seasons, which
// is why Adelaide has the smaller value there.
struct Zone {
    const char* name;
    int winterMinutes;
    int summerMinutes;
};

/// A year of visits at uneven times. The test works out from the calendars alone which occurrences the player
/// meets, and holds the managers to that.
class EventsYearTest : public EventsTest, public testing::WithParamInterface<Zone> {
protected:
    /// Occurrences, by index.
    struct History {
        std::vector<int> met;
        std::vector<int> begun;
        std::vector<int> completed;
        int timeOuts = 0;
    };

    /// Through the real store, with a new engine.
    void QuitAndLaunch() {
        SavesManager::Instance().WriteLocalSaves();
        // Taken before the restart and compared after the load, so that a change made by the store
        // shows.
        const std::string before = SavedEvents();
        RestartEngine();
        UseStages();
        SavesManager::Instance().Initialize();
        EXPECT_EQ(SavedEvents(), before);
    }

    static std::string SavedEvents() {
        std::string text = ToJson(EventColor::gallery());
        ForEachEvent([&]<class Event, class State>(auto) { text += ToJson(SavedEventState<State>()); });
        return text;
    }

    /// What start-up, the list of events and the return to the menu do.
    template <class Event, class State>
    void Attend() {
        const EventInfo& calendar = Event::Settings::Instance().eventInfo;
        History& history = _histories[TypeName(typeid(Event))];
        // Local seconds since the first occurrence. With a window of two days in a period of four,
        // day 9 gives 9 % 4 = 1, inside occurrence 2, while day 7 gives 3 and is outside. An index
        // already met is not entered again, even if a change of zone sets the local clock back.
        const int sinceFirst = now() + QvTimeManager::GmtTimeOffset() - calendar.timestamp;
        if (sinceFirst > 0 && sinceFirst % calendar.period() < calendar.duration() &&
            (history.met.empty() || history.met.back() < sinceFirst / calendar.period()))
            history.met.push_back(sinceFirst / calendar.period());

        const auto watch = [&](auto step) {
            const EventState before = SavedEventState<State>();
            step();
            const EventState& after = SavedEventState<State>();
            const auto indexOf = [&](int start) {
                // The offset may have changed since the start was saved. A start saved at -360
                // minutes and read at -420 comes out an hour early and would fall into the
                // previous occurrence; the two hours added bring it back over the boundary.
                return (start + QvTimeManager::GmtTimeOffset() - calendar.timestamp + 2 * Hour) /
                       calendar.period();
            };
            const bool replaced = after.ts != before.ts;
            if (before.running() && (replaced || after.completed)) {
                history.completed.push_back(indexOf(before.ts));
                history.timeOuts += now() >= before.end();
            }
            // A new start can also show as a cleared `completed` flag with the timestamp
            // unchanged.
            if (replaced || (before.completed && !after.completed))
                history.begun.push_back(indexOf(after.ts));
        };
        watch([] { Event::Initialize(std::nullopt); });
        // The order matters: an occurrence that is over has to be completed before the status can
        // be `Undefined`, which lets the next one start in the same visit.
        if (Event::canBeCompleted())
            watch(Event::Complete);
        if (Event::status() == EventStatus::Undefined)
            watch(Event::StartNewEvent);
        EXPECT_FALSE(Event::timeIsOver());
    }

    /// A quit may come between any two of these.
    void Play() {
        const auto some = [&](int most) { return _player.Range(0, most + 1); };
        // Starting a game and finishing it are separate steps, so a quit can fall inside a game.
        const std::function<void()> steps[] = {
            [&] {
                EventSeason::UpdateStatus();
                EventSeason::IncrementMissionValue(static_cast<EventSeasonMissionId>(some(30)), some(500));
                EventSeason::AddCrowns(some(60));
            },
            [&] {
                EventSculls::StartGame();
                EventSculls::IncrementScore(some(20));
            },
            [&] {
                EventSculls::FinishGame();
                EventSculls::UpdateState();
            },
            [&] {
                EventSnake::StartGame(false);
                EventSnake::IncrementScore(some(40));
            },
            [&] {
                EventSnake::FinishGame();
                EventSnake::UpdateState();
            },
            [&] { EventBoss::IncrementDamage(some(20)); },
            [&] {
                if (!EventRace::started())
                    EventRace::StartRace();
                EventRace::IncrementFlags(some(12));
            },
            [&] { EventRace::UpdateState(); },
            [&] {
                if (!EventRoad::started())
                    EventRoad::StartEvent();
                EventRoad::IncrementUserPosition(some(25));
            },
            [&] { EventRoad::UpdateState(); },
            [&] { EventLava::StartLavaStage(); },
            [&] { EventLava::CompleteActiveStage(some(3) > 0); },
            [&] {
                for (int wins = some(3); wins > 0; --wins) {
                    EventColor::CompleteActiveStage(EventColor::inProgress());
                    EventGems::CompleteActiveStage(EventGems::hasStageToPlay());
                }
            },
            [&] {
                if (some(2) == 0)
                    std::ranges::for_each(EventWord::freeLetters(), EventWord::CollectLetter);
            },
        };
        for (const auto& step : steps) {
            step();
            if (_player.Range(0, 60) == 0) {
                QuitAndLaunch();
                ForEachEvent([&]<class Event, class State>(auto) { Attend<Event, State>(); });
            }
        }
    }

    // The fixed seed gives the same sequence of choices in each run, so a failure can be repeated.
    RandomStream _player{7};
    std::map<std::string, History> _histories;
};

TEST_P(EventsYearTest, EveryOccurrenceThatIsMetBeginsAndEndsOnce) {
    SavesManager::Instance().Initialize();
    progress().tutorialComplete = true;
    for (int visit = 0; now() < EventsEpoch + 365 * Day; ++visit) {
        const int day = (now() - EventsEpoch) / Day;
        platform.clock().setUtcOffset(
            60 * (day >= 118 && day < 328 ? GetParam().summerMinutes : GetParam().winterMinutes));
        if (_player.Range(0, 8) == 0)
            QuitAndLaunch();
        ForEachEvent([&]<class Event, class State>(auto) { Attend<Event, State>(); });
        Play();
        // Every sixtieth visit is followed by an absence of days, long enough to outlast a short
        // occurrence or miss it entirely.
        const bool goesAway = visit % 60 == 59;
        Skip(goesAway ? _player.Range(2 * Day, 12 * Day) : _player.Range(60, 20 * Hour));
    }

    for (const auto& [name, history] : _histories) {
        SCOPED_TRACE(name);
        EXPECT_EQ(history.begun, history.met);
        // The last occurrence may still be running, hence a difference of 0 or 1. This also
        // ensures that `begun` is at least as long as `completed`, which the three-iterator
        // `std::equal` below needs.
        ASSERT_THAT(history.begun.size() - history.completed.size(), testing::AnyOf(0u, 1u));
        EXPECT_TRUE(std::equal(history.completed.begin(), history.completed.end(), history.begun.begin()));
        EXPECT_GE(history.begun.size(), 15u);
        EXPECT_GT(history.timeOuts, 0);
    }
}

// The zone's name becomes part of the test's name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Zones, EventsYearTest,
                         testing::Values(Zone{"Reykjavik", 0, 0}, Zone{"Denver", -420, -360},
                                         Zone{"Adelaide", 630, 570}),
                         [](const auto& zone) { return zone.param.name; });

} // namespace

} // namespace quillrun
