#pragma once

#include "helpers/FirebaseAnalytics/AnalyticsParameters.h"
#include "helpers/Singleton/QvSingleton.h"

#include <map>

namespace quillrun {

struct AdImpressionData;

/// Install attribution. No service stands behind it, so its reports go no further than the log.
class AppsflyerAnalytics : public QvSingleton<AppsflyerAnalytics> {
public:
    /// Where the install came from, once a service has told.
    static inline const ClassSignal<std::map<std::string, std::string>> OnConversionDataReceived;

    void Initialize(const std::string& userId, bool autoSendSubscriptions);

    static void LogGameEvent(std::string_view eventName, const AnalyticsParameters& parameters = {});
    static void LogInAppEvent(std::string_view productId, float revenue, std::string_view currency,
                              std::string_view source);
    static void LogAdRevenueEvent(const AdImpressionData& /*impression*/) {}

private:
    bool _initialized = false;
};

} // namespace quillrun
