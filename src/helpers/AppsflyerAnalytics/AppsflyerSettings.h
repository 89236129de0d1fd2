#pragma once

#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// One value for each store.
struct PlatformSpecificSettings {
    std::string ios;
    std::string google;
    std::string amazon;
    std::string huawei;
    std::string fallback;

    QUILLRUN_FIELDS(ios, google, amazon, huawei, JsonKey("Default", fallback))
};

/// The account that an attribution service would be given.
struct AppsflyerSettings : QvScriptableSingleton<AppsflyerSettings> {
    PlatformSpecificSettings appIds;
    PlatformSpecificSettings devKeys;
    bool validatePurchases = false;

    static const std::string& appId() { return Instance().appIds.google; }
    static const std::string& devKey() { return Instance().devKeys.google; }

    QUILLRUN_FIELDS(appIds, devKeys, validatePurchases)
};

} // namespace quillrun
