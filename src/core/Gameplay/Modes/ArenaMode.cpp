/*
 * Builds the one fixed stage, puts the camera straight on its centre, and from then on glides it
 * back there on each physics step.
 */
#include "core/Gameplay/Modes/ArenaMode.h"

#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"

namespace quillrun {

void ArenaMode::Generate() {
    gc().GenerateStage(_stage);
    gc().camera().setPosition(gc().constructor().stageCenter());
}

void ArenaMode::DoFixedUpdate() {
    gc().camera().Follow(gc().constructor().stageCenter());
}

} // namespace quillrun
