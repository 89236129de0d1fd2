#pragma once

#include "app/Events/BotsPace.h"
#include "app/Events/EventRoad/EventRoadStep.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

#include <map>
#include <vector>

namespace quillrun {

/// The dice board and the tuning of the race over it.
struct EventRoadSettings : QvScriptableSingleton<EventRoadSettings>, BotsPace {
    static constexpr int DieFaces = 6;

    float diceChance = 0;
    /// The player included.
    int playersCount = 0;
    /// Position 1 comes first.
    std::vector<EventRoadStep> steps;
    /// Dice that a rival rolls in one play.
    GradeRanges botsScoreIncrementRange;

    int stepsCount() const { return static_cast<int>(steps.size()); }
    int userIndex() const { return playersCount - 1; }
    int BotsRandomScoreIncrement(int grade) const { return DrawForGrade(botsScoreIncrementRange, grade); }
    /// An aid to laying out the board: how many of so many lone walks took each number of rolls.
    std::map<int, int> CalculateVariants(int walks = 100'000) const;

    QUILLRUN_FIELDS_WITH_BASE(BotsPace, diceChance, playersCount, steps, botsScoreIncrementRange)
};

} // namespace quillrun
