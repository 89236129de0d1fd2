/*
 * Turns a node and everything attached to it by a quarter on each rotor event. DoRotation starts
 * the turn, OnFixedUpdate carries it out over 0.12 seconds, and the tiles are told once the final
 * angle is reached. On removal, a riding hero and the checkpoint marker go back to the run.
 */
#include "core/GameObjects/Mechanisms/RotorController.h"

#include "core/GameObjects/Mechanisms/Passengers.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float RotationTime = 0.12f;
constexpr float ClockwiseQuarter = -90;

} // namespace

const Prefab<RotorController> RotorPrefab("rotor", RotorController::Template);

RotorController& RotorController::Template(Node& root) {
    root.setTag(Tags::Rotor);
    // As a part like any other, the hub takes along a hero who lands on it, whom an arm would otherwise bury.
    Node& hub = AddPart(root, "hub");
    AddBody(hub, Tags::Rotor, PhysicsLayer::Walls, TileSize);
    auto& rotor = root.Add<RotorController>();
    rotor._spriteRenderer = AddSprite(hub, "run/mechanisms/rotor", SortingLayer::Mechanism);
    return rotor;
}

void RotorController::UpdateWithDirection(int direction) {
    _direction = direction;
    _spriteRenderer->setFlipX(direction < 0);
}

void RotorController::AddTile(GameSuperObject& tile) {
    tile.node().SetParent(node());
}

void RotorController::OnReset() {
    _rotation = 0;
    setRotationInProgress(false);
    // Each rotor listens for the same event, so they start to turn together.
    ListenInPlay(GameplayController::DoRotorRotation, [this] { DoRotation(); });
}

void RotorController::OnFixedUpdate() {
    if (!_rotationInProgress)
        return;
    _rotationTimestamp += Time::delta();
    // Capped at 1, so a long step cannot turn past the quarter.
    const float share = std::min(_rotationTimestamp / RotationTime, 1.0f);
    // Worked out from the angle before the turn, so step errors do not add up. For direction 1
    // starting at 0, half the time gives -45 degrees and the full time -90.
    node().setLocalRotation(
        WrapDegrees(_rotation + static_cast<float>(_direction) * ClockwiseQuarter * share));
    if (share < 1)
        return;
    // The reached angle is the base of the next turn.
    _rotation = node().localRotation();
    setRotationInProgress(false);
    for (const Node* child : node().children())
        if (auto* tile = child->Get<GameSuperObject>())
            tile->OnRotated(_direction);
}

void RotorController::OnRemove(bool) {
    SetDownPassengers(node(), gc());
}

void RotorController::DoRotation() {
    setRotationInProgress(true);
    gc().PlayAudioClip("run/rotor");
}

void RotorController::setRotationInProgress(bool inProgress) {
    _rotationInProgress = inProgress;
    // Cleared at both start and end, so that each turn counts from zero.
    _rotationTimestamp = 0;
    _spriteRenderer->setMaterial(inProgress ? RunMaterials::current().activated : Material());
}

} // namespace quillrun
