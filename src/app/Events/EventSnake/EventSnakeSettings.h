#pragma once

#include "app/Events/LeagueSettings.h"
#include "engine/Render/Sprite.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The tuning of the snake league.
struct EventSnakeSettings : QvScriptableSingleton<EventSnakeSettings>, LeagueSettings {
    /// How many snake stages ship, for the developer menu.
    int stagesCount = 0;
    int attemptsMax = 0;
    /// Seconds.
    int attemptRestoreCooldown = 0;
    /// The food of each occurrence in turn, in the order of the run's own list.
    std::vector<Sprite> collectable;

    int foodCount() const { return static_cast<int>(collectable.size()); }

    QUILLRUN_FIELDS_WITH_BASE(LeagueSettings, stagesCount, attemptsMax, attemptRestoreCooldown, collectable)
};

} // namespace quillrun
