/*
 * Stores one setting per platform and build kind, and picks the production or development value
 * when read. Both value() methods choose from the Android pair.
 */
#pragma once

#include "engine/Storage/Fields.h"

#include <string>

namespace quillrun {

enum class ActiveIdType { Production, Development, Automatically };

/// A setting with a value for each store, in production and in development.
template <class T>
struct CrossPlatformValue {
    ActiveIdType activeIdType = ActiveIdType::Production;
    T ios{};
    T android{};
    T devIos{};
    T devAndroid{};
    QUILLRUN_FIELDS(activeIdType, ios, android, devIos, devAndroid)

    static constexpr bool IsDebugTarget() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }

protected:
    // Automatically follows the build: development unless NDEBUG is defined.
    bool inDevelopment() const {
        return activeIdType == ActiveIdType::Development ||
               (activeIdType == ActiveIdType::Automatically && IsDebugTarget());
    }
};

struct CrossPlatformFlag : CrossPlatformValue<bool> {
    bool value() const { return inDevelopment() ? devAndroid : android; }
};

// An empty development id falls back to the production one, whereas a flag has no unset state to
// detect.
struct CrossPlatformID : CrossPlatformValue<std::string> {
    const std::string& value() const { return inDevelopment() && !devAndroid.empty() ? devAndroid : android; }
};

} // namespace quillrun
