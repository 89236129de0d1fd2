/*
 * Builds the exit's body and sprite and loops its frames, starting from the first at each Reset.
 */
#include "core/GameObjects/Pickups/ExitController.h"

#include "core/GameObjects/TemplateParts.h"
#include "engine/Time/Time.h"

namespace quillrun {

const Prefab<ExitController> ExitPrefab("exit", ExitController::Template);

ExitController& ExitController::Template(Node& root) {
    AddBody(root, Tags::Exit, PhysicsLayer::Default, TileHalfSize);
    auto& exit = root.Add<ExitController>();
    // Created without a picture; OnReset supplies the first frame.
    exit._spriteRenderer = AddSprite(root, {}, SortingLayer::Mechanism);
    return exit;
}

void ExitController::OnReset() {
    _frames.Restart(*_spriteRenderer);
}

void ExitController::OnUpdate() {
    _frames.Loop(*_spriteRenderer, Time::delta());
}

} // namespace quillrun
