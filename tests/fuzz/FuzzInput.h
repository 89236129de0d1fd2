#pragma once

#include "engine/Core/Console.h"
#include "engine/Engine.h"
#include "platform/Headless/HeadlessPlatform.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace quillrun::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A reader that turns down bad input logs why; a million such lines would only slow the search down.
inline void Silence() {
    static const Console::Redirect quiet([](Severity, std::string_view) {});
}

/// A property that the reader breaks. Aborting is what the fuzzer and the replay both take for a fault.
inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", property);
        std::abort();
    }
}

/// A game's engine on a headless device with the baked assets, for readers that need the catalogues or the
/// clock. Made at the first input and never destroyed: among the exit handlers, its destructor would run
/// after statics that it still uses. The device goes at the exit, and takes its temporary folders along.
inline Engine& SharedEngine() {
    static HeadlessPlatform platform;
    static Engine* const engine = new Engine(platform);
    return *engine;
}

} // namespace quillrun::fuzz
