/*
 * Deals out season mission templates at random by index, each at most once until the pool is
 * refilled. The constructor strikes out the missions it is given, Draw removes what it picks, and
 * DrawList repeats Draw until the list is long enough.
 */
#include "app/Events/EventSeason/MissionPool.h"

#include "app/Events/EventSeason/EventSeasonSettings.h"
#include "app/Events/Indexes.h"
#include "helpers/Logs/Log.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {

MissionPool::MissionPool(std::span<const EventSeasonMission> except)
    : _left(Indexes(static_cast<int>(EventSeasonSettings::Instance().missions().size()))) {
    for (const EventSeasonMission& mission : except)
        std::erase(_left, mission.index);
}

EventSeasonMission MissionPool::Draw(EventSeasonMissionType type) {
    const std::vector<EventSeasonSettings::Mission> templates = EventSeasonSettings::Instance().missions();
    const auto suits = [&](int index) {
        return type == EventSeasonMissionType::Daily || !templates[index].dailyOnly;
    };
    // A refill also forgets the missions excluded at construction, so draws after it can repeat
    // them.
    if (std::ranges::none_of(_left, suits)) {
        Log::Error("[EventSeason] There are too few mission templates");
        *this = MissionPool();
    }
    EventSeasonMission mission;
    // Unsuitable templates extracted on the way are not put back: a draw for another type also
    // uses up daily-only ones.
    do {
        mission.index = QvListExtension::ExtractAny(_left);
    } while (!_left.empty() && !suits(mission.index));
    return mission;
}

std::vector<EventSeasonMission> MissionPool::DrawList(EventSeasonMissionType type, int count) {
    std::vector<EventSeasonMission> list;
    while (std::ssize(list) < count)
        list.push_back(Draw(type));
    return list;
}

} // namespace quillrun
