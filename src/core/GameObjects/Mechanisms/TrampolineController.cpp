#include "core/GameObjects/Mechanisms/TrampolineController.h"

#include "core/GameObjects/Mechanisms/RotorController.h"
#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

namespace {

/// At rest, pressed and sprung.
constexpr std::array<float, 3> FrameSeconds{0, 0.06f, 0.2f};

} // namespace

const Prefab<TrampolineController> TrampolinePrefab("tramplin", TrampolineController::Template);

TrampolineController& TrampolineController::Template(Node& root) {
    AddBody(root, Tags::Trampoline, PhysicsLayer::Passages, 0.10f);
    auto& trampoline = root.Add<TrampolineController>();
    trampoline._spriteRenderer = AddSprite(root, {}, SortingLayer::Mechanism);
    return trampoline;
}

void TrampolineController::ActivateTrampoline() {
    ShowFrame(1);
}

void TrampolineController::OnRotated(int direction) {
    _direction = RotorController::QuarterTurned(_direction, direction);
}

void TrampolineController::OnReset() {
    node().setLocalScale(_direction);
    ShowFrame(0);
}

void TrampolineController::OnUpdate() {
    if (_frameIndex != 0 && (_updateSpriteTimer -= Time::delta()) <= 0)
        ShowFrame((_frameIndex + 1) % FrameSeconds.size());
}

void TrampolineController::ShowFrame(std::size_t index) {
    _frameIndex = index;
    _updateSpriteTimer = FrameSeconds[index];
    _spriteRenderer->setSprite(Sprite::Frames("run/mechanisms/trampoline")[index]);
}

} // namespace quillrun
