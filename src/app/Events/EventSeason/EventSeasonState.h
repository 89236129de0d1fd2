#pragma once

#include "app/Events/EventSeason/EventSeasonMission.h"
#include "app/Events/EventSeason/EventSeasonRewardsPair.h"
#include "app/Events/EventState.h"

#include <vector>

namespace quillrun {

/// What is saved of the season pass.
struct EventSeasonState : EventState {
    /// All crowns earned in this season.
    int crownsCount = 0;
    /// `crownsCount` when the forge last paid out.
    int crownsMinted = 0;
    /// `crownsCount` when the reward track was last shown.
    int crownsPrevious = 0;
    /// Extra rounds of daily missions since they were last refreshed.
    int dailyRound = 0;
    /// The player's level when the season began.
    int playerLevel = 0;
    /// When each list of missions began, by EventSeasonMissionType.
    std::vector<int> timestamps;
    std::vector<EventSeasonMission> missionsDay;
    std::vector<EventSeasonMission> missionsWeek;
    std::vector<EventSeasonMission> missionsSeason;
    std::vector<EventSeasonRewardsPair> rewards;

    QUILLRUN_FIELDS_WITH_BASE(EventState, crownsCount, crownsMinted, crownsPrevious, dailyRound, playerLevel,
                              timestamps, missionsDay, missionsWeek, missionsSeason, rewards)
};

} // namespace quillrun
