#pragma once

#include "helpers/FirebaseAnalytics/AnalyticsParameters.h"
#include "helpers/Logs/Log.h"
#include "helpers/MaxAnalytics/MaxEvent.h"
#include "helpers/Singleton/QvSingleton.h"

namespace quillrun {

/// The second sink for analytics events: levels, currencies and the shop. No service stands behind it, so it
/// drops them.
class MaxAnalytics : public QvSingleton<MaxAnalytics> {
public:
    static void Initialize() {}
    static void LogEvent(std::string_view /*eventName*/, const AnalyticsParameters& /*parameters*/ = {}) {}
    static void DebugLog(const std::string& text) { Log::Info("[MaxSdkAnalytics] " + text); }
};

} // namespace quillrun
