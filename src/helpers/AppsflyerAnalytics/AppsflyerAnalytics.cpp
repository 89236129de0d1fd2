/*
 * Writes attribution events to the log as single lines. Only Initialize touches the instance; the
 * log calls are static and work without it.
 */
#include "helpers/AppsflyerAnalytics/AppsflyerAnalytics.h"

#include "helpers/Logs/Log.h"

#include <fmt/format.h>

namespace quillrun {

void AppsflyerAnalytics::Initialize(const std::string& userId, bool /*autoSendSubscriptions*/) {
    // A later call is ignored, even with another user id.
    if (!std::exchange(_initialized, true))
        Log::Info("[AppsflyerAnalytics] Initialize userId: " + userId);
}

void AppsflyerAnalytics::LogGameEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
    // Without parameters this stays a default JsonValue instead of becoming an empty object.
    JsonValue json = parameters.empty() ? JsonValue() : JsonValue::Object();
    for (const AnalyticsParameter& parameter : parameters)
        json.Add(parameter.name, parameter.value);
    Log::Info(fmt::format("[AppsflyerAnalytics] LogGameEvent: {}, parameters: {}", eventName, json.Dump()));
}

// The source is accepted but not logged, and the currency is printed before the amount.
void AppsflyerAnalytics::LogInAppEvent(std::string_view productId, float revenue, std::string_view currency,
                                       std::string_view /*source*/) {
    Log::Info(fmt::format("[AppsflyerAnalytics] LogInAppEvent, productId: {}, revenue: {} {}", productId,
                          currency, revenue));
}

} // namespace quillrun
