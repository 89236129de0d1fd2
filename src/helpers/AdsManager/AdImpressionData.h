#pragma once

#include <string>

namespace quillrun {

enum class AdsMediation { AppLovin, GoogleAdMob };

/// What one showing of an advert earned, and from whom.
struct AdImpressionData {
    AdsMediation mediation = AdsMediation::AppLovin;
    float revenue = 0;
    std::string currency;
    std::string placement;
    std::string networkPlacement;
    std::string adUnitIdentifier;
    std::string networkName;
    std::string location;
    std::string adFormat;
    std::string waterfallInfoName;
    std::string waterfallInfoTestName;
};

} // namespace quillrun
