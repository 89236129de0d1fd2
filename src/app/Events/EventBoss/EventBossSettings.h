#pragma once

#include "app/Events/EventInfo.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The tuning of the boss clash.
struct EventBossSettings : QvScriptableSingleton<EventBossSettings> {
    /// Used when the tuning has no calendar.
    EventInfo eventInfo;
    int bossesCount = 0;
    float bombsChance = 0;
    /// In bomb hits.
    int bossHealth = 0;
    int revivesCount = 0;
    int attemptsMax = 0;
    /// Seconds.
    int attemptRestoreCooldown = 0;

    QUILLRUN_FIELDS(eventInfo, bossesCount, bombsChance, bossHealth, revivesCount, attemptsMax,
                    attemptRestoreCooldown)
};

} // namespace quillrun
