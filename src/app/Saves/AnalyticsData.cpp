/*
 * Keeps the play counters within range and folds the old single test group into the list.
 * PlaysCounter maps a mode to its field, so counting and reading share one table.
 */
#include "app/Saves/AnalyticsData.h"

#include "engine/Math/Saturating.h"
#include "engine/Text/Utf8.h"

namespace quillrun {
namespace {

int AnalyticsData::*PlaysCounter(GameplayType type) {
    switch (type) {
    case GameplayType::Story: return &AnalyticsData::storyPlays;
    case GameplayType::Arcade: return &AnalyticsData::arcadePlays;
    case GameplayType::Color: return &AnalyticsData::colorPlays;
    case GameplayType::Snake: return &AnalyticsData::snakePlays;
    case GameplayType::Gems: return &AnalyticsData::gemsPlays;
    case GameplayType::Boss: return &AnalyticsData::bossPlays;
    case GameplayType::Lava: return &AnalyticsData::lavaPlays;
    default: return nullptr;
    }
}

} // namespace

int AnalyticsData::playTime() const {
    using Limits = std::numeric_limits<int>;
    // The clamp works in double, which holds 2147483647 exactly; a float would round it up to
    // 2147483648, too large for the cast.
    return static_cast<int>(std::clamp<double>(playTimeFloat, Limits::min(), Limits::max()));
}

void AnalyticsData::Validate() {
    // Only older versions set the single group, which moves here once, so no player has been in this many.
    constexpr std::size_t MostTestGroups = 100;
    // The name "default" is not moved to the list, but is cleared below like the others.
    if (!IsBlank(testGroup) && testGroup != "default")
        testGroups.push_back(testGroup);
    if (!IsBlank(testGroup))
        testGroup.clear();
    // The minimum lets resize only shrink the list: 130 groups become the first 100, and 40 stay
    // 40.
    testGroups.resize(std::min(testGroups.size(), MostTestGroups));
}

int AnalyticsData::IncrementPlaysCount(GameplayType type) {
    if (const auto counter = PlaysCounter(type))
        this->*counter = SaturatingAdd(this->*counter, 1);
    // For a mode without a counter nothing was raised, and this gives 0.
    return GetPlaysCount(type);
}

int AnalyticsData::GetPlaysCount(GameplayType type) const {
    const auto counter = PlaysCounter(type);
    return counter ? this->*counter : 0;
}

} // namespace quillrun
