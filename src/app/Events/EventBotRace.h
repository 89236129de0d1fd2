#pragma once

#include "app/Events/BotsSettings.h"
#include "app/Events/EventContest.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {

/// The base of the two races: the player gives the start, and whoever reaches the goal ends it for all.
template <class Manager, class State, class Settings>
class EventBotRace : public EventContest<Manager, State, Settings> {
    using Base = EventContest<Manager, State, Settings>;

public:
    /// An occurrence runs and the player has pressed Start.
    static bool started() { return Base::started() && Base::state().started; }
    static bool finished() { return Base::state().finished; }
    static bool canBeCompleted() { return Base::timeIsOver() || (Base::inProgress() && finished()); }

    /// The player's rank, from 0, by the live scores; the last before the start.
    static int realRank() {
        return started() && Base::user()
                   ? Ranking::RankOf(*Base::user(), Base::players(), Ranking::By::LiveScore)
                   : Base::settings().playersCount - 1;
    }
    /// What is shown of each racer, in the order of `players`.
    static std::vector<int> allRanks() { return Ranking::AllRanks(Base::players()); }
    static std::vector<int> allScores() {
        std::vector<int> scores;
        for (const EventPlayerData& player : Base::players())
            scores.push_back(player.score);
        return scores;
    }

    static void RedeemNewScores() {
        for (EventPlayerData& player : Base::state().players)
            player.ShowLiveScore();
    }

    /// Brings the rivals up to now. They run on after the time is over, until the occurrence is completed.
    static void UpdateState() {
        if (started() && !finished())
            self().UpdateBotsScores();
    }

protected:
    static void StartRivals() {
        if (!Base::isAvailable())
            return;
        Base::state().started = true;
        self().ResetPlayersTimestamps(QvTimeManager::UnixUtcNow());
    }

private:
    static EventBotRace& self() { return Manager::Instance(); }

    virtual void UpdateBotsScores() = 0;
    /// Seconds by which a racer's clock is set back, which orders the racers while their scores are equal.
    virtual int HeadStart(int /*index*/) const { return 0; }

    void ResetPlayersTimestamps(int timestamp) {
        int index = 0;
        for (EventPlayerData& player : Base::state().players)
            player.ts = player.ts1 = timestamp - HeadStart(index++);
    }

    void SetUpOccurrence() override {
        State& race = Base::state();
        const Settings& rules = Base::settings();
        race.players = BotsSettings::CreatePlayers(rules.playersCount, race.ts, rules.userIndex());
        for (EventPlayerData& rival : race.players) {
            if (!rival.you)
                rival.period = rules.BotsRandomPlayPeriod(rival.grade);
        }
        ResetPlayersTimestamps(race.ts);
    }

    void ResumeOccurrence() override {
        if (Base::inProgress())
            UpdateState();
    }
};

} // namespace quillrun
