#pragma once

#include "app/Events/EventInfo.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The tuning of the lava tower.
struct EventLavaSettings : QvScriptableSingleton<EventLavaSettings> {
    /// Used when the tuning has no calendar.
    EventInfo eventInfo;
    /// The chance that an opponent survives a stage.
    float botsWinRate = 0;
    /// The player included.
    int playersCount = 0;
    int stagesCount = 0;
    /// Coins that the survivors share.
    int grandPrize = 0;
    int revivesCount = 0;

    static constexpr int userIndex() { return 0; }

    QUILLRUN_FIELDS(eventInfo, botsWinRate, playersCount, stagesCount, grandPrize, revivesCount)
};

} // namespace quillrun
