/*
 * Spoils saved event states in ways that cannot be right and checks what the event managers make
 * of them on the next launch. A shared template starts an event, damages its state in place in the
 * progress, then restarts the event through the fixture. Damage to lists or indexes must lead to a
 * new occurrence, while an opponent's bad icon or grade is pulled back into range.
 */
#include "tests/app/Events/AllEvents.h"
#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

class DamagedStatesTest : public EventsTest {
protected:
    /// After each damage the occurrence must begin afresh, which shows in its length being put right.
    template <class Event, class State>
    static void ExpectFreshStart(std::initializer_list<void (*)(State&)> damages) {
        Event::Initialize(Calendar);
        State& state = SavedEventState<State>();
        // The duration serves as a marker. An intact state keeps the false one-day length through
        // a restart, so the two days seen after a damage can come from a new occurrence of
        // `Calendar`, which lasts two days.
        state.duration = Day;
        Restart<Event>();
        ASSERT_EQ(state.duration, Day);
        for (const auto& damage : damages) {
            state.duration = Day;
            damage(state);
            Restart<Event>();
            EXPECT_EQ(state.duration, 2 * Day) << TypeName(typeid(State)) << " " << &damage - damages.begin();
        }
    }
};

TEST_F(DamagedStatesTest, MissingListsAndWildIndexesRestartTheOccurrence) {
    const auto noPlayers = [](auto& state) { state.players.clear(); };
    // Moves the first player to the end, so the list keeps its length and only its order is wrong.
    const auto noUser = [](auto& state) { std::ranges::rotate(state.players, state.players.begin() + 1); };
    const auto noStages = [](auto& state) { state.stages.clear(); };
    const auto wildLayout = [](auto& state) { state.stages[1].stageIndex = 999; };
    const auto wildWalls = [](auto& state) { state.stages[1].wallsIndex = -1; };

    ExpectFreshStart<EventSeason, EventSeasonState>(
        {[](auto& state) { state.timestamps.pop_back(); }, [](auto& state) { state.missionsWeek.clear(); },
         [](auto& state) { state.missionsDay[0].index = 31; }, [](auto& state) { state.rewards.clear(); },
         [](auto& state) { state.rewards[3].rewards.pop_back(); }});
    ExpectFreshStart<EventColor, EventColorState>(
        {noStages, wildLayout, wildWalls, [](auto& state) { state.imagesPackIndex = 9; }});
    ExpectFreshStart<EventGems, EventGemsState>({noStages, wildLayout, wildWalls});
    // The fixture supplies 150 story stages, with indexes 0 to 149, so 150 is the first index past
    // their end.
    ExpectFreshStart<EventLava, EventLavaState>({noPlayers, noStages,
                                                 [](auto& state) { state.stages[0] = 150; },
                                                 [](auto& state) { state.stagesPlayed = -1; }});
    ExpectFreshStart<EventSculls, EventScullsState>({noPlayers, noUser});
    ExpectFreshStart<EventSnake, EventSnakeState>({noPlayers});
    ExpectFreshStart<EventRace, EventRaceState>({noPlayers, noUser});
    ExpectFreshStart<EventRoad, EventRoadState>(
        {noPlayers, [](auto& state) { state.players[0].score1 = 999; }});
}

TEST_F(DamagedStatesTest, AnOpponentsIconAndGradeAreClamped) {
    EventSnake::Initialize(Calendar);
    EventPlayerData& bot = progress().eventSnakeState.players[1];
    bot.icon = -3;
    bot.grade = 9;
    Restart<EventSnake>();
    EXPECT_EQ(EventSnake::players()[1].icon, 0);
    EXPECT_EQ(EventSnake::players()[1].grade, 4);
}

} // namespace

} // namespace quillrun
