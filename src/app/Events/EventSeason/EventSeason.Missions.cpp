/*
 * Counts play towards the season's missions and pays crowns for them. The save holds for each
 * mission little more than a template index and its progress; MissionsWithType joins these with
 * the templates and works out the targets afresh on each call. Changes therefore go to the saved
 * missions in the state, while the joined copies serve for reading. Claiming a mission leads on to
 * AddCrowns, which moves the reward track.
 */
#include "app/Events/EventSeason/EventSeason.h"

#include "app/Events/EventSeason/MissionPool.h"
#include "app/Events/EventTime.h"
#include "app/Events/Indexes.h"
#include "engine/Math/Saturating.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

namespace quillrun {
namespace {

// Adds to each mission of the three lists that counts `id` and is still below its target. With
// `uniqId` set, a mission that has already stored that id is passed over.
void Count(EventSeasonState& season, EventSeasonMissionId id, int amount, std::optional<int> uniqId) {
    for (const EventSeasonMissionType type : EventSeasonMissionTypes) {
        int slot = 0;
        for (const EventSeason::Mission& shown : EventSeason::MissionsWithType(type)) {
            // The joined copies come in the order of the saved list, so `slot` must advance for
            // every copy, including those skipped below; otherwise progress would land on the
            // wrong mission.
            EventSeasonMission& mission = season.MissionsValues(type)[slot++];
            if (shown.id != id || mission.value >= shown.target)
                continue;
            if (uniqId) {
                if (std::ranges::count(mission.uniqIds, *uniqId) > 0)
                    continue;
                mission.uniqIds.push_back(*uniqId);
            }
            // Progress stops at the target: 8 of 10 plus 5 gives 10.
            mission.value = std::max(std::min(SaturatingAdd(mission.value, amount), shown.target), 0);
        }
    }
}

} // namespace

std::vector<EventSeason::Mission> EventSeason::MissionsWithType(MissionType type) {
    const std::vector<Mission> templates = settings().missions();
    std::vector<Mission> missions;
    for (const EventSeasonMission& saved : state().MissionsValues(type)) {
        // A saved index outside the visible templates gives a blank mission instead of a read past
        // the list.
        Mission& mission = missions.emplace_back(
            IsIndex(saved.index, std::ssize(templates)) ? templates[saved.index] : Mission());
        mission.value = saved.value;
        mission.claimed = saved.claimed;
        mission.target = mission.CalculateTarget(type, state().dailyRound, state().playerLevel);
    }
    return missions;
}

// The season list's period is the length of the occurrence. A period of 0 makes UpdateMissions
// leave the list alone.
int EventSeason::MissionsPeriod(MissionType type) {
    switch (type) {
    case MissionType::Daily: return QvTimeManager::OneDay;
    case MissionType::Weekly: return QvTimeManager::OneWeek;
    case MissionType::Season: return controller() ? controller()->duration() : 0;
    default: return 0;
    }
}

int EventSeason::TimeToRefreshMissions(MissionType type) {
    const std::vector<int>& starts = state().timestamps;
    // The timestamps are stored in the order of the enumerators. The list is empty until the
    // missions are first filled, and the answer is then 0.
    const int index = static_cast<int>(type);
    return IsIndex(index, std::ssize(starts))
               ? EventTime::Until(std::int64_t{starts[index]} + MissionsPeriod(type))
               : 0;
}

bool EventSeason::hasMissionsToClaim() {
    return started() && std::ranges::any_of(EventSeasonMissionTypes, [](MissionType type) {
               return std::ranges::any_of(MissionsWithType(type), &Mission::canBeClaimed);
           });
}

bool EventSeason::allDailyMissionsClaimed() {
    return std::ranges::all_of(state().missionsDay, &EventSeasonMission::claimed);
}

void EventSeason::IncrementMissionValue(MissionId id, int value) {
    if (!started() || value <= 0)
        return;
    Count(state(), id, value, std::nullopt);
    OnMissionsUpdated.Raise();
}

void EventSeason::IncrementUniqueMissionValue(MissionId id, int uniqId) {
    if (started() && uniqId >= 0)
        Count(state(), id, 1, uniqId);
}

int EventSeason::ClaimMissionReward(MissionType type, int index, bool doubled) {
    if (!IsIndex(index, std::ssize(state().MissionsValues(type))))
        return 0;
    const int paid = settings().MissionReward(type) * (doubled ? 2 : 1);
    ReportMission(doubled ? "mission_reward_x2" : "mission_reward", type, index, paid);
    // Marked before the crowns are added, so whatever answers OnCrownsChanged already finds the
    // mission claimed.
    state().MissionsValues(type)[index].claimed = true;
    AddCrowns(paid);
    return paid;
}

void EventSeason::SkipMission(MissionType type, int index) {
    const std::span<EventSeasonMission> list = state().MissionsValues(type);
    if (!started() || !IsIndex(index, std::ssize(list)))
        return;
    // Has to come before the draw, because the report reads the mission's id from the place that
    // is about to be overwritten.
    ReportMission("mission_skip", type, index, 0);
    list[index] = MissionPool(list).Draw(type);
}

void EventSeason::StartNewDailyRound() {
    if (!started())
        return;
    Report("start_new_round");
    // Raises the targets of the new list: with a first target of 10 and a step of 5, round 0 asks
    // for 10 and round 1 for 15. The daily refresh sets it back to 0.
    ++state().dailyRound;
    std::vector<EventSeasonMission>& list = state().missionsDay;
    list = MissionPool(list).DrawList(MissionType::Daily, static_cast<int>(list.size()));
}

void EventSeason::ReportMission(std::string_view action, MissionType type, int index, int reward) {
    constexpr std::string_view TypeNames[] = {"daily", "weekly", "season"};
    Report(action, {{FirebaseParameters::mission_id, ToString(MissionsWithType(type)[index].id)},
                    {FirebaseParameters::mission_type, TypeNames[static_cast<int>(type)]},
                    {FirebaseParameters::mission_reward, reward}});
}

} // namespace quillrun
