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
    _updateSpriteTimer = FrameSeconds[1];
}

void TrampolineController::OnRotated(int direction) {
    _direction = RotorController::QuarterTurned(_direction, direction);
}

void TrampolineController::OnReset() {
    node().setLocalScale(_direction);
    ShowFrame(0);
}

// A frame that showed too long shortens the next, so that the bounce keeps its length at any frame rate.
void TrampolineController::OnUpdate() {
    if (_frameIndex == 0 || (_updateSpriteTimer -= Time::delta()) > 0)
        return;
    ShowFrame((_frameIndex + 1) % FrameSeconds.size());
    _updateSpriteTimer += FrameSeconds[_frameIndex];
}

void TrampolineController::ShowFrame(std::size_t index) {
    _frameIndex = index;
    _spriteRenderer->setSprite(Sprite::Frames("run/mechanisms/trampoline")[index]);
}

} // namespace quillrun
