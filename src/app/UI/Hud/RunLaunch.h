#pragma once

#include "app/Data/GameState.h"
#include "core/Interfaces/GameplayParameters.h"

namespace quillrun {

class GameplayController;

/// What a run of this state is given: the player's mask and powerups, the events' pickups, and its walls.
GameplayParameters RunParametersFor(GameState state, IGameplayEventsHandler& host);

/// Names the run in the saved record, tells the events that it begins, and starts the state's mode.
void LaunchRun(GameState state, GameplayController& run);

} // namespace quillrun
