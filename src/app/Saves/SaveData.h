#pragma once

#include "app/Saves/AnalyticsData.h"
#include "app/Saves/GameProgressData.h"
#include "app/Saves/GameplayData.h"
#include "engine/Storage/Fields.h"

#include <string>
#include <vector>

namespace quillrun {

/// A mask that is offered at a discount.
struct MaskOnSale {
    int maskId = 0;
    /// The last second of the sale.
    int timestamp = 0;

    QUILLRUN_FIELDS(maskId, timestamp)
};

/// The root of all that is saved for a player: settings, daily counters, progress and the last run.
struct SaveData {
    /// The version that last ran on this save; empty before the first launch.
    std::string appVersion;
    /// The day to which the daily counters belong.
    int daystamp = 0;

    bool muteMusic = false;
    bool muteSound = false;
    bool muteHaptic = false;
    bool muteNotifications = false;
    bool doubleTapDisabled = false;
    /// Empty until one is chosen.
    std::string currentLanguage;
    bool notificationAsked = false;
    bool freeShieldPressed = false;
    bool cloudSyncDisabled = false;
    bool rateUsDone = false;
    bool promoFetched = false;

    /// How many local offers there have been, and when the present one began.
    int localOfferIndex = 0;
    int localOfferTimestamp = 0;
    /// The start of the local offer that the player has used up.
    int disabledLocalOffer = 0;
    bool playPassWelcomeShown = false;
    bool iapsFixedShown = false;

    /// Free rewards taken on the day of `daystamp`. Call ResetStaleDailyCounters before using them.
    int dailyVideoCoins = 0;
    int dailyVideoBooster = 0;
    int dailyVideoShield = 0;

    std::vector<MaskOnSale> masksOnSale;
    GameProgressData gameProgress;
    GameplayData gameplayData;
    AnalyticsData analyticsData;

    /// Repairs a tree that is new or was loaded. Progress whose tutorial is unfinished is discarded.
    void Validate();
    void ResetGameProgress();
    /// Zeroes the daily counters when a new day has begun.
    void ResetStaleDailyCounters();

    /// Drops the sales that are over or whose mask is owned, once the clock can be trusted.
    void ValidateMasksOnSale();
    /// Never shortens a sale.
    void AddMaskOnSale(int maskId, int timestamp);
    bool HasMasksOnSale() const;
    bool IsMaskOnSale(int maskId) const;

    QUILLRUN_FIELDS(appVersion, daystamp, muteMusic, muteSound, muteHaptic, muteNotifications,
                    doubleTapDisabled, currentLanguage, notificationAsked, freeShieldPressed,
                    cloudSyncDisabled, rateUsDone, promoFetched, localOfferIndex, localOfferTimestamp,
                    disabledLocalOffer, playPassWelcomeShown, iapsFixedShown, dailyVideoCoins,
                    dailyVideoBooster, dailyVideoShield, masksOnSale, gameProgress, gameplayData,
                    analyticsData)
};

} // namespace quillrun
