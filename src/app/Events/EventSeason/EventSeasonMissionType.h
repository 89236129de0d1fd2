#pragma once

namespace quillrun {

/// The season's three lists of missions. It also indexes whatever is kept for each.
enum class EventSeasonMissionType { Daily, Weekly, Season, Count, First = Daily };

constexpr EventSeasonMissionType EventSeasonMissionTypes[] = {
    EventSeasonMissionType::Daily, EventSeasonMissionType::Weekly, EventSeasonMissionType::Season};

} // namespace quillrun
