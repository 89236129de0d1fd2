#pragma once

#include "engine/Math/Color.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// How adverts are imitated. Times are in seconds.
struct FakeAdsSettings {
    float initializationDelay = 5;
    float rewardCooldown = 3;
    Color bannerColor = Color::White();

    QUILLRUN_FIELDS(initializationDelay, rewardCooldown, bannerColor)
};

enum class BannerPosition { Top, Bottom };

/// Where a banner goes and how it behaves.
struct BannerSettings {
    BannerPosition position = BannerPosition::Bottom;
    int widthPhone = 320;
    int widthTablet = 640;
    bool showCloseButton = false;
    bool isAdaptive = false;
    bool forceBanners = false;
    bool stopAutoRefreshOnAdExpand = true;
    Color backgroundColor = Color::Black();

    QUILLRUN_FIELDS(position, widthPhone, widthTablet, showCloseButton, isAdaptive, forceBanners,
                    stopAutoRefreshOnAdExpand, backgroundColor)
};

/// An advert unit's id in each store.
struct AdUnitId {
    std::string google;
    std::string ios;

    const std::string& value() const { return google; }

    QUILLRUN_FIELDS(google, ios)
};

/// The unit for each kind of advert.
struct ApplovinIds {
    AdUnitId unitIdRewarded;
    AdUnitId unitIdInterstitial;
    AdUnitId unitIdBanner;

    QUILLRUN_FIELDS(unitIdRewarded, unitIdInterstitial, unitIdBanner)
};

/// The settings of adverts. No advert service stands behind the game, so they can only be imitated.
struct AdsManagerSettings : QvScriptableSingleton<AdsManagerSettings> {
    FakeAdsSettings fakeAdsSettings;
    bool fakeAdsInEditor = false;
    /// Seconds after which the player may close an advert that has not loaded.
    int adsLoadingTimeout = 5;
    BannerSettings bannerSettings;
    ApplovinIds applovinIds;

    static bool showFakeAds() { return true; }

    QUILLRUN_FIELDS(fakeAdsSettings, fakeAdsInEditor, adsLoadingTimeout, bannerSettings, applovinIds)
};

} // namespace quillrun
