#pragma once

#include "engine/Scene/Node.h"

namespace quillrun {

class GameplayController;

/// Hands the hero and the checkpoint marker, if they ride on `carrier`, back to the run. A platform or a
/// rotor does this before it goes back to the pool.
void SetDownPassengers(Node& carrier, GameplayController& run);

} // namespace quillrun
