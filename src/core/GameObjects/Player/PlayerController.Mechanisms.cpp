#include "core/GameObjects/Player/PlayerController.h"

namespace quillrun {

void PlayerController::TeleportWithPortal(Node&) {}

void PlayerController::ChangeDirectionWithTrampoline(Node&) {}

void PlayerController::StopByRotor(Node&, Vec2) {}

void PlayerController::StopByPlatformBrick(Node&, bool) {}

void PlayerController::ReactivateTimerWall() {}

bool PlayerController::ProcessMechanismContact(Node&) {
    return false;
}

void PlayerController::ProcessMechanismExit(Node&) {}

} // namespace quillrun
