#pragma once

#include "helpers/Logs/SilentLog.h"

namespace quillrun {

/// The log of the gameplay core. Every channel is silent, errors included.
class KxLog : public SilentLog {
public:
    static void Error(std::string_view) {}
};

} // namespace quillrun
