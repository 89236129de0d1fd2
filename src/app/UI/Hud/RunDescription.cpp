/*
 * Turns a saved run and its enums into the names and numbers sent to analytics.
 */
#include "app/UI/Hud/RunDescription.h"

#include "app/Saves/GameplayData.h"
#include "engine/Text/Utf8.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

namespace quillrun {

AnalyticsParameters DescribeRun(const GameplayData& run) {
    // The stage index counts from zero and is sent one higher, so index 0 becomes level 1; the
    // start number goes out unchanged.
    return {{FirebaseParameters::start_type, LowerCaseName(run.startType)},
            {FirebaseParameters::start_number, run.startNumber},
            {FirebaseParameters::level_number, run.stageIndex + 1},
            {FirebaseParameters::level_name, run.levelName},
            {FirebaseParameters::level_type, ToLowerCase(ToString(run.gameplay))}};
}

std::string_view LowerCaseName(GameplayStart start) {
    // The position of a name is its enum value, so new values must be added in the same order.
    constexpr std::array Names{"undefined", "normal", "revive", "restart"};
    const auto index = static_cast<std::size_t>(start);
    // A value beyond the table, such as 9, falls back to "undefined" instead of reading past the
    // end.
    return Names[index < Names.size() ? index : 0];
}

std::string_view LowerCaseName(GameplayResult result) {
    constexpr std::array Names{"undefined", "revive", "win", "lose", "exit", "restart", "game_closed"};
    const auto index = static_cast<std::size_t>(result);
    return Names[index < Names.size() ? index : 0];
}

} // namespace quillrun
