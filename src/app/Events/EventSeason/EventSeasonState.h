#pragma once

#include "app/Events/EventSeason/EventSeasonMission.h"
#include "app/Events/EventSeason/EventSeasonMissionType.h"
#include "app/Events/EventSeason/EventSeasonRewardsPair.h"
#include "app/Events/EventState.h"

#include <span>
#include <vector>

namespace quillrun {

class MissionPool;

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

    /// Cuts and clamps what a loaded save holds to what play can make under the tuning.
    void Hold();
    void Validate() override;
    /// Keeps `playerLevel`.
    void ResetState() override;

    /// Empty for anything but the three lists.
    std::span<EventSeasonMission> MissionsValues(EventSeasonMissionType type);
    /// Draws the lists of a new season, which share no template.
    void FillMissionsData(int timestamp);
    /// Draws other missions once the list's period has passed, and says whether it did.
    bool UpdateMissions(EventSeasonMissionType type, int period);
    void RefreshMissions(EventSeasonMissionType type, int timestamp, MissionPool& pool);

    /// Copies the settings' track, with masks that the player lacks or else chests.
    void CreateRewardsList();
    void ValidateRewardsList();
    std::vector<int> masksForSale() const;

    QUILLRUN_FIELDS_WITH_BASE(EventState, crownsCount, crownsMinted, crownsPrevious, dailyRound, playerLevel,
                              timestamps, missionsDay, missionsWeek, missionsSeason, rewards)
};

} // namespace quillrun
