#pragma once

#include "helpers/Logs/SilentLog.h"

namespace quillrun {

/// The log of the foundation and the application. Only errors are written.
/// Lines read "[ClassName] Operation: value".
class Log : public SilentLog {
public:
    static void Error(std::string_view message);
    static void Teal(std::string_view) {}
};

} // namespace quillrun
