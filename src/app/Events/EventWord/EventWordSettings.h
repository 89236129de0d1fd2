#pragma once

#include "app/Events/EventInfo.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

#include <vector>

namespace quillrun {

/// The tuning of the word of the day.
struct EventWordSettings : QvScriptableSingleton<EventWordSettings> {
    /// Used when the tuning has no calendar.
    EventInfo eventInfo;
    float letterChance = 0;
    /// Used in turn.
    std::vector<std::string> words;

    QUILLRUN_FIELDS(eventInfo, letterChance, words)
};

} // namespace quillrun
