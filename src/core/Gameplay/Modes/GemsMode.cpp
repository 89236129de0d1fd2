/*
 * Gathers the good and bad gems of the built stage in one list, hands each swipe to all of them,
 * and judges the run only when they have all stopped. Until then further swipes are refused.
 */
#include "core/Gameplay/Modes/GemsMode.h"

#include "core/GameObjects/Pickups/GemController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"

namespace quillrun {

void GemsMode::Generate() {
    ArenaMode::Generate();
    _gems = gc().constructor().gemsGood();
    std::ranges::copy(gc().constructor().gemsBad(), std::back_inserter(_gems));
}

void GemsMode::InitializePlayer() {
    hero().Initialize(gc().parameters().maskId, PlayerState::FrontIdle);
}

bool GemsMode::ProcessGesture(Gesture gesture) {
    if (_gemsMoving)
        return false;
    // The |= does not stop at the first gem that moves, so the others still get the swipe.
    for (const Ref<GemController>& gem : _gems)
        _gemsMoving |= gem->ProcessSwipe(gesture);
    return _gemsMoving;
}

void GemsMode::DoFixedUpdate() {
    TrackGemsStop();
    ArenaMode::DoFixedUpdate();
}

void GemsMode::TrackGemsStop() {
    if (!_gemsMoving || !std::ranges::all_of(_gems, &GemController::isStopped))
        return;
    _gemsMoving = false;
    // Must come before the test below, or a good gem already removed would still hold up the win.
    std::erase_if(_gems, [](const Ref<GemController>& gem) { return gem->removed(); });
    if (playerAlive() && std::ranges::none_of(_gems, &GemController::isGood))
        gc().CompleteStage();
}

} // namespace quillrun
