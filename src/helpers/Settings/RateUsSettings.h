#pragma once

#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The addresses of the game's page in each store.
class RateUsSettings : public QvScriptableSingleton<RateUsSettings> {
public:
    struct PlatformSpecificSettings {
        std::string ios;
        std::string google;
        std::string amazon;
        std::string huawei;
        std::string Default;
        QUILLRUN_FIELDS(ios, google, amazon, huawei, Default)
    };

    /// The page that the rate-us popup opens.
    static const std::string& storeLink() { return Instance().storeLink_android(); }

    const std::string& storeLink_ios() const { return _storeLink.ios; }
    const std::string& storeLink_android() const { return _storeLink.google; }
    const std::string& storeLink_default() const { return _storeLink.Default; }

private:
    PlatformSpecificSettings _storeLink;

    QUILLRUN_FIELDS(_storeLink)
};

} // namespace quillrun
