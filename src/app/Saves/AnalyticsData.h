#pragma once

#include "core/Gameplay/GameplayType.h"
#include "engine/Storage/Fields.h"

#include <string>
#include <vector>

namespace quillrun {

/// Counters that describe how the game is played.
struct AnalyticsData {
    bool isPayer = false;
    int playsCount = 0;
    /// In seconds.
    float playTimeFloat = 0;
    /// The one test group of an older save.
    std::string testGroup;
    /// Every test group that the player has been in.
    std::vector<std::string> testGroups;
    /// Where the install came from.
    std::string mediaSource;
    std::string campaign;
    std::string creativeId;
    /// Runs started in each mode.
    int arcadePlays = 0;
    int storyPlays = 0;
    int colorPlays = 0;
    int snakePlays = 0;
    int gemsPlays = 0;
    int bossPlays = 0;
    int lavaPlays = 0;

    /// In whole seconds.
    int playTime() const;
    void Validate();
    /// Answers the mode's new count; 0 for what is no mode.
    int IncrementPlaysCount(GameplayType type);
    int GetPlaysCount(GameplayType type) const;

    QUILLRUN_FIELDS(isPayer, playsCount, playTimeFloat, testGroup, testGroups, mediaSource, campaign,
                    creativeId, arcadePlays, storyPlays, colorPlays, snakePlays, gemsPlays, bossPlays,
                    lavaPlays)
};

} // namespace quillrun
