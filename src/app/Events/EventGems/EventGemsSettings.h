#pragma once

#include "app/Events/EventInfo.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The tuning of the gems seeker.
struct EventGemsSettings : QvScriptableSingleton<EventGemsSettings> {
    /// Used when the tuning has no calendar.
    EventInfo eventInfo;
    int stagesCount = 0;
    int attemptsMax = 0;
    /// Seconds.
    int attemptRestoreCooldown = 0;

    QUILLRUN_FIELDS(eventInfo, stagesCount, attemptsMax, attemptRestoreCooldown)
};

} // namespace quillrun
