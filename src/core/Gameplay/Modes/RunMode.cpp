/*
 * Supplies the default rules, which a mode overrides where it differs. They work through the run
 * and its hero, to whom gestures are passed straight on.
 */
#include "core/Gameplay/Modes/RunMode.h"

#include "core/Constants/GameplayConstants.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/ScreenEffects.h"

namespace quillrun {

PlayerController& RunMode::hero() const {
    return gc().playerController();
}

void RunMode::InitializePlayer() {
    // The call is virtual, so a mode without gates gets an idle hero from this same code.
    hero().Initialize(gc().parameters().maskId, hasGates() ? PlayerState::Arrive : PlayerState::Idle);
    gc().SavePrevPosition();
}

bool RunMode::playerAlive() const {
    // Life is read from the node's own active flag, so a hero whose node is switched off counts as
    // dead.
    return hero().node().activeSelf();
}

bool RunMode::ProcessGesture(Gesture gesture) {
    return hero().ProcessSwipe(gesture);
}

void RunMode::ProcessBombCollection(GameSuperObject& bomb) {
    bomb.RemoveWithEffect(true);
    gc().ProcessObjectCollection(Tags::Bomb);
}

void RunMode::OnCompleted() {
    gc().screen().BlinkGameLong(GameplayConstants::Instance().flashColor);
}

} // namespace quillrun
