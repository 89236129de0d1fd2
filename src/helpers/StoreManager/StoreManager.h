#pragma once

#include "helpers/Singleton/QvSingleton.h"

#include <optional>
#include <string>

namespace quillrun {

/// The store for real money. The game sells nothing, so there is no store, and nothing to restore or manage.
class StoreManager : public QvSingleton<StoreManager> {
public:
    static bool isInitialized() { return false; }
    static bool isUsingYooKassa() { return false; }
    static bool isRestorePurchasesSupported() { return false; }
    static bool isTransactionInProgress() { return false; }
    static std::optional<std::string> manageSubscriptionUrl() { return std::nullopt; }
    static std::optional<std::string> subscriptionName() { return std::nullopt; }
};

} // namespace quillrun
