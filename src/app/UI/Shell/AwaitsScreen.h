#pragma once

#include "engine/Core/Console.h"

#include <fmt/format.h>

namespace quillrun {

class Node;

/// Stands where a view that is not built yet will be opened, with the arguments that are meant for it.
template <class... Args>
Node* AwaitsScreen(std::string_view name, const Args&...) {
    Console::Warning(fmt::format("[GameStateController] {} is not built yet", name));
    return nullptr;
}

} // namespace quillrun
