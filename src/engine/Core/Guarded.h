#pragma once

#include "engine/Core/Console.h"

#include <exception>

namespace quillrun {

/// Calls into game code. An exception ends that one call and is logged; the frame goes on, so the player
/// keeps the game, while tests and driven runs fail on the error line.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Console::Error(error.what());
    }
}

} // namespace quillrun
