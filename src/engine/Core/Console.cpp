/*
 * Passes each line to the calling thread's innermost sink, or to standard error with a prefix for
 * warnings and errors. A redirect remembers the sink it replaced and puts it back, so redirects
 * must end in the reverse order of their making.
 */
#include "engine/Core/Console.h"

#include <fmt/format.h>

#include <cstdio>
#include <utility>

namespace quillrun {
namespace {

thread_local const Console::Sink* activeSink = nullptr;

std::string_view Prefix(Severity severity) {
    switch (severity) {
    case Severity::Warning: return "warning: ";
    case Severity::Error: return "error: ";
    default: return "";
    }
}

} // namespace

// _sink is declared before _previous, so it is filled before its address becomes active.
Console::Redirect::Redirect(Sink sink)
    : _sink(std::move(sink)), _previous(std::exchange(activeSink, &_sink)) {}

Console::Redirect::~Redirect() {
    activeSink = _previous;
}

void Console::Write(Severity severity, std::string_view line) {
    if (activeSink)
        (*activeSink)(severity, line);
    else
        std::fputs(fmt::format("{}{}\n", Prefix(severity), line).c_str(), stderr);
}

bool Console::IsFault(Severity severity, std::string_view line) {
    return severity == Severity::Error || line.find("[Error] ") != std::string_view::npos;
}

} // namespace quillrun
