/*
 * Builds the whole stage at the start, then glides the camera after the hero on each physics step.
 */
#include "core/Gameplay/Modes/StoryMode.h"

#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

void StoryMode::Generate() {
    gc().GenerateStage(_stage, _layerIndex);
}

void StoryMode::DoFixedUpdate() {
    gc().camera().Follow(hero().position());
}

} // namespace quillrun
