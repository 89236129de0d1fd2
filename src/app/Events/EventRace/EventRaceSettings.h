#pragma once

#include "app/Events/BotsPace.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The tuning of the flag race.
struct EventRaceSettings : QvScriptableSingleton<EventRaceSettings>, BotsPace {
    static constexpr int playersCount = 5;

    float flagsChance = 0;
    int flagsTarget = 0;
    /// The prizes of the second and third places.
    int coinsValue2 = 0;
    int coinsValue3 = 0;
    /// Flags that a rival gains in one play.
    GradeRanges botsScoreIncrementRange;

    /// The middle lane.
    static constexpr int userIndex() { return playersCount / 2; }
    int BotsRandomScoreIncrement(int grade) const { return DrawForGrade(botsScoreIncrementRange, grade); }

    QUILLRUN_FIELDS_WITH_BASE(BotsPace, flagsChance, flagsTarget, coinsValue2, coinsValue3,
                              botsScoreIncrementRange)
};

} // namespace quillrun
