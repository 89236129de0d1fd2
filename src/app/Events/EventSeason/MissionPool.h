#pragma once

#include "app/Events/EventSeason/EventSeasonMission.h"
#include "app/Events/EventSeason/EventSeasonMissionType.h"

#include <span>

namespace quillrun {

/// The season's mission templates that may still be drawn.
class MissionPool {
public:
    /// All visible templates but those of these missions.
    explicit MissionPool(std::span<const EventSeasonMission> except = {});

    /// A pool that has nothing left for the list logs an error and is filled again.
    EventSeasonMission Draw(EventSeasonMissionType type);
    std::vector<EventSeasonMission> DrawList(EventSeasonMissionType type, int count);

private:
    std::vector<int> _left;
};

} // namespace quillrun
