#pragma once

#include "app/Events/BotsSettings.h"
#include "app/Events/EventContest.h"
#include "app/Events/EventPrize.h"
#include "app/Events/League.h"

namespace quillrun {

/// The base of the two leagues: a long table that runs until the time is over, with prizes by place.
template <class Manager, class State, class Settings>
class EventLeague : public EventContest<Manager, State, Settings> {
    using Base = EventContest<Manager, State, Settings>;

public:
    /// The player picked something up.
    static inline const ClassSignal<> OnScoreChanged;

    static bool canBeCompleted() { return Base::timeIsOver(); }
    /// -1 when there is none.
    static int prizeMaskId() { return Base::state().maskId; }
    /// From 0, by the shown scores.
    static int userRank() {
        return Base::user() ? Ranking::RankOf(*Base::user(), Base::players(), Ranking::By::ShownScore) : 0;
    }
    static std::vector<EventPlayerData> sortedPlayersList() { return Ranking::Sorted(Base::players()); }

    /// What a place, from 1, wins in this occurrence: an epic chest stands in for a missing prize mask.
    static Reward PrizeForPlace(int place) {
        Reward reward = Base::settings().RewardForPlace(place);
        if (reward.type == RewardType::Mask && prizeMaskId() == League::NoMask)
            reward.type = RewardType::ChestEpic;
        return reward;
    }

    /// Completes the occurrence and pays the player's place. The place is read first, and with every point
    /// won, since completing may begin the next occurrence at once.
    static EventPrize CompleteAndPay() {
        Manager::RedeemNewScore();
        League::CountCompletion(Manager::CompletionAchievement, Manager::liveScore());
        const int place = userRank() + 1;
        EventPrize prize{place - 1, PrizeForPlace(place), EventPrize::NoMask};
        if (prize.reward.type == RewardType::Mask)
            prize.maskId = prizeMaskId();
        Manager::Complete();
        prize.reward = League::PayPlace(prize.reward, prize.maskId, Manager::RewardName);
        return prize;
    }

protected:
    /// The player's record while an occurrence runs, else one of zeros.
    static EventPlayerData activeUser() {
        return Base::started() && Base::user() ? *Base::user() : EventPlayerData();
    }

    /// Lets the shown score take the live one, if that is higher.
    static void RaiseShownScore() {
        if (EventPlayerData* user = Base::userRecord(); user && user->score1 > user->score)
            user->ShowLiveScore();
    }

    static void UpdateBotsScores(int EventPlayerData::*clock, const League::Play& play) {
        if (Base::started() && Base::user())
            League::UpdateBotsScores(Base::state(), Base::state().players, Base::settings(), clock, play);
    }

private:
    virtual int DrawFirstScore(int grade) const = 0;

    void SetUpOccurrence() override {
        State& league = Base::state();
        const Settings& rules = Base::settings();
        league.maskId = League::DrawPrizeMask();
        league.players = BotsSettings::CreatePlayers(rules.playersCount, league.ts, rules.userIndex());
        for (EventPlayerData& bot : league.players) {
            if (bot.you)
                continue;
            bot.score = bot.score1 = DrawFirstScore(bot.grade);
            bot.period = rules.BotsRandomPlayPeriod(bot.grade);
        }
    }

    void CompleteEvent() override {
        League::PutOnSale(prizeMaskId(), Base::controller()->discountPeriod());
        Base::CompleteEvent();
    }
};

} // namespace quillrun
