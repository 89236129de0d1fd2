#pragma once

#include "engine/Core/EngineLocal.h"

#include <string>

namespace quillrun {

class System;

/// The addresses that the player follows into the running game. `System::launchLink` has the one that started
/// it.
class DeepLinks {
public:
    static inline const ClassSignal<std::string> OnActivated;

    /// The engine's turn. A link waits until somebody listens, so one that comes during start-up is not lost.
    static void Announce(System& system);
};

} // namespace quillrun
