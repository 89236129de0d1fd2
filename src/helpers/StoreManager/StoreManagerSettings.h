#pragma once

#include <string>

namespace quillrun {

/// How a simulated store would behave.
struct FakeStoreSettings {
    float initializeDelaySec = 10;
    bool useCustomPriceFormat = false;
    std::string priceFormat = "${0}";
    float currencyRate = 1;
};

/// The store's settings. Without a store there is nothing to set, so they have no asset.
struct StoreManagerSettings {
    static bool simulateRussia() { return false; }
    static void setSimulateRussia(bool /*simulate*/) {}
};

} // namespace quillrun
