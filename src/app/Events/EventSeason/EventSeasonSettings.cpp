/*
 * Holds the rules that turn the season's tuning into targets, counts and rewards for each kind of
 * mission. A kind outside the three lists gets 0 throughout.
 */
#include "app/Events/EventSeason/EventSeasonSettings.h"

#include "engine/Math/Saturating.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

using enum EventSeasonMissionType;

QUILLRUN_SETTINGS_ASSET(EventSeasonSettings);

int EventSeasonSettings::Mission::CalculateTarget(EventSeasonMissionType type, int dailyRound,
                                                  int playerLevel) const {
    // Arcade score targets grow with the player's level, counted as at least 1. A first target of
    // 100 with a step of 50 makes 200 in daily round 2, and 600 for an arcade score at level 3.
    // The inner clamp keeps the product within 64 bits.
    const auto scaled = [&](std::int64_t amount) {
        const std::int64_t scale = id == MissionId::GainScoreInArcade ? std::max(playerLevel, 1) : 1;
        return Saturated(scale * Saturated(amount));
    };
    switch (type) {
    case Daily: return scaled(firstTarget + std::int64_t{dailyRound} * step);
    case Weekly: return scaled(firstTarget * Instance().weeklyMissionMultiplier);
    case Season: return scaled(firstTarget * Instance().seasonMissionMultiplier);
    default: return 0;
    }
}

std::vector<EventSeasonSettings::Mission> EventSeasonSettings::missions() const {
    // Filters a copy and keeps the order. Hiding a template moves the later ones down a place,
    // which changes what saved indexes point to.
    std::vector<Mission> visible = allMissions;
    std::erase_if(visible, [](const Mission& mission) { return mission.hidden; });
    return visible;
}

int EventSeasonSettings::MissionsCount(EventSeasonMissionType type) const {
    switch (type) {
    case Daily: return dailyMissionsCount;
    case Weekly: return weeklyMissionsCount;
    case Season: return seasonMissionsCount;
    default: return 0;
    }
}

int EventSeasonSettings::MissionReward(EventSeasonMissionType type) const {
    switch (type) {
    case Daily: return dailyMissionsReward;
    case Weekly: return weeklyMissionsReward;
    case Season: return seasonMissionsReward;
    default: return 0;
    }
}

} // namespace quillrun
