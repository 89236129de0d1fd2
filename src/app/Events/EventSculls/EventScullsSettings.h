#pragma once

#include "app/Events/LeagueSettings.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The tuning of the skulls league.
struct EventScullsSettings : QvScriptableSingleton<EventScullsSettings>, LeagueSettings {
    float scullsChance = 0;
    /// Skulls that an opponent gains in one play.
    GradeRanges botsScoreIncrementRange;

    int BotsRandomScoreIncrement(int grade) const { return DrawForGrade(botsScoreIncrementRange, grade); }

    QUILLRUN_FIELDS_WITH_BASE(LeagueSettings, scullsChance, botsScoreIncrementRange)
};

} // namespace quillrun
