/*
 * Keeps two portals linked to each other and their colliders in step with the link. The collider
 * is on only while there is a partner. Reset drops the link, so Pair has to come after the Reset
 * of both.
 */
#include "core/GameObjects/Mechanisms/PortalController.h"

#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

const Prefab<PortalController> PortalPrefab("portal", PortalController::Template);

PortalController& PortalController::Template(Node& root) {
    auto& portal = root.Add<PortalController>();
    portal._boxCollider = AddBody(root, Tags::Portal, PhysicsLayer::Passages, 0.10f);
    portal._spriteRenderer = AddSprite(root, {}, SortingLayer::Mechanism);
    return portal;
}

void PortalController::Pair(PortalController& first, PortalController& second) {
    first.setPairedPortal(&second);
    second.setPairedPortal(&first);
}

void PortalController::OnReset() {
    setPairedPortal(nullptr);
    // Gives the portal its picture at once, without waiting for the first update.
    OnUpdate();
}

void PortalController::OnUpdate() {
    // The frame comes from the run, so portals animate in step with one another.
    _spriteRenderer->setSprite(_frames.At(gc().wallSpriteIndex()));
}

void PortalController::OnRemove(bool) {
    // The partner is released first, while the link to it still exists; its collider goes off with
    // that.
    if (_pairedPortal)
        _pairedPortal->setPairedPortal(nullptr);
    setPairedPortal(nullptr);
}

void PortalController::setPairedPortal(PortalController* portal) {
    _pairedPortal = portal;
    _boxCollider->setEnabled(portal != nullptr);
}

} // namespace quillrun
