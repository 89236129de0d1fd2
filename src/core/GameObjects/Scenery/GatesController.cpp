/*
 * Builds the gates with a torch on either side and animates them every frame: the torches burn
 * without end, while the gates wait for Close and then play once.
 */
#include "core/GameObjects/Scenery/GatesController.h"

#include "core/GameObjects/TemplateParts.h"
#include "engine/Time/Time.h"

namespace quillrun {

GatesController& GatesController::Template(Node& root) {
    constexpr Vec2 TorchPlace{0.14f, 0.04f};
    const auto addTorch = [&](float side) -> SpriteRenderer& {
        return AddSprite(AddPart(root, "torch", TorchPlace * Vec2{side, 1}), "run/scenery/torch",
                         SortingLayer::Scenery);
    };
    root.setName("gates");
    auto& gates = root.Add<GatesController>();
    gates._gates = AddSprite(root, "run/scenery/gates", SortingLayer::Scenery, RunMaterials::current().walls);
    gates._gates->setSortingOrder(-1);
    gates._leftTorch = addTorch(-1);
    gates._rightTorch = addTorch(1);
    return gates;
}

void GatesController::EveryFrame() {
    _torchFrames.Loop(*_leftTorch, Time::delta());
    // Both torches share one flip book, so they stay in step.
    _rightTorch->setSprite(_torchFrames.sprite());
    // Stopping at the last frame keeps the loop from starting over.
    if (_closed && !_gateFrames.atLast())
        _gateFrames.Loop(*_gates, Time::delta());
}

} // namespace quillrun
