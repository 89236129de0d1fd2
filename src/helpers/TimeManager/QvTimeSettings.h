#pragma once

#include "helpers/Singleton/QvScriptableSingleton.h"

#include <cstdint>

namespace quillrun {

/// Where the clock asks for network time.
struct QvTimeSettings : QvScriptableSingleton<QvTimeSettings> {
    /// Host names separated by spaces, tried in order.
    std::string ntpList;
    std::uint16_t ntpPort = 123;
    QUILLRUN_FIELDS(ntpList, ntpPort)
};

} // namespace quillrun
