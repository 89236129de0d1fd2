/*
 * Errors go to the console's Info call, marked by a fixed prefix.
 */
#include "helpers/Logs/Log.h"

#include "engine/Core/Console.h"

#include <fmt/format.h>

namespace quillrun {

void Log::Error(std::string_view message) {
    Console::Info(fmt::format("[Qv][Error] {}", message));
}

} // namespace quillrun
