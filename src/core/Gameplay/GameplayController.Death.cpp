/*
 * Ends a run by completion or death, and brings the hero back after a death. A death stores its
 * killer, stops the lava and reports to the mode and the host. A revive uses that killer to clear
 * the hazards around the hero, then hands over to a routine that spans several frames: it waits
 * for the lava and for platforms before the hero returns.
 */
#include "core/Gameplay/GameplayController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/Mechanisms/LightBallController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Player/PlayerPrevStateController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/Gameplay/LavaController.h"
#include "core/Gameplay/ScreenEffects.h"
#include "engine/Physics/Physics.h"

#include <stdexcept>

namespace quillrun {

namespace {

constexpr float DefeatShake = 4;
/// A revive clears hazards this near to where the hero died.
constexpr float ClearingRadius = 2 * TileSize;
/// A revive waits for a platform to leave the checkpoint, but not for one that is walled in.
constexpr float LongestPlatformWait = 2;

bool IsUnderPlatform(const Node& checkpoint) {
    return Physics::OverlapPoint(checkpoint.position(), Layers(PhysicsLayer::Platforms)) != nullptr;
}

} // namespace

void GameplayController::CompleteStage() {
    // The flag lets the first call through and turns later ones away, so the host hears of one
    // completion. ProcessGesture reads the same flag and ignores input from here on.
    if (std::exchange(_stageCompleted, true))
        return;
    DoTrapsDeactivate.Raise();
    _gameplayActivated = false;
    StandDown();
    _mode->OnCompleted();
    host().ProcessStageCompleted();
}

void GameplayController::ProcessPlayerDeath(Node& killer) {
    _playerKiller = killer;
    StandDown();
    ShowDefeat();
    _mode->OnPlayerDeath();
    host().ProcessPlayerDefeat(killer.tag());
}

// Unlike ProcessPlayerDeath, this stores no killer, does not tell the mode, and leaves the swipe
// and the powerups as they are.
void GameplayController::ProcessPlayerSnakeDeath() {
    _enemiesActivated = false;
    _lava->setRising(false);
    ShowDefeat();
    host().ProcessPlayerDefeat(Tags::Undefined);
}

void GameplayController::StandDown() {
    host().ResetSwipe();
    _enemiesActivated = false;
    _lava->setRising(false);
    RemoveAllPowerups();
}

void GameplayController::ShowDefeat() {
    ShakeGameWithRotation(DefeatShake, true);
    _screen->BlinkGameLong(GameplayConstants::Instance().greenColor);
}

void GameplayController::ResurrectPlayer() {
    if (_gameplayType == GameplayType::Snake)
        throw std::logic_error("A Snake run has no revive");
    // The flag stays set until the routine below is about to resurrect the hero, so a second
    // request in the meantime starts no second routine.
    if (std::exchange(_reviving, true))
        return;
    // While the run is paused, DoUpdate returns early and tweens stand still, so the pause has to
    // end first.
    if (_gameplayPaused)
        SetPause(false);
    DoTrapsDeactivate.Raise();
    _mode->OnReviving();
    ClearHazardsAfterDeath();
    Run(ResetLavaAndResurrectPlayer());
}

void GameplayController::ClearHazardsAfterDeath() {
    // Taking the killer out leaves null behind, so a later revive cannot match it again. With a
    // null killer, only distance counts.
    const Ref<Node> killer = std::exchange(_playerKiller, nullptr);
    const Vec2 hero = _playerController->position();
    const auto threatens = [&](const GameSuperObject& hazard) {
        return killer == &hazard.node() || Distance(hazard.node().position(), hero) < ClearingRadius;
    };

    const GameObjectsPool& pool = GameObjectsPool::Instance();
    // A snake goes only if its head was the killer, however near the others are.
    for (GameSuperObject* snake : pool.FindWithTag(Tags::SnakeHead))
        if (killer == &snake->node())
            snake->RemoveWithEffect(true);
    for (GameSuperObject* bat : pool.FindWithTag(Tags::Bat))
        if (threatens(*bat))
            bat->RemoveWithEffect(true);
    for (GameSuperObject* ball : pool.FindWithTag(Tags::LightBall))
        if (threatens(*ball))
            static_cast<LightBallController*>(ball)->ResetPosition();
    // Teeth are judged by height alone, so those across the stage at the hero's level go too.
    for (GameSuperObject* teeth : pool.FindWithTag(Tags::Teeth))
        if (std::abs(teeth->node().position().y - hero.y) < ClearingRadius)
            teeth->RemoveWithEffect(true);
}

// The hero comes back at the checkpoint, which may lie far below the place of death.
Routine GameplayController::ResetLavaAndResurrectPlayer() {
    // With a death at height 8 and a checkpoint at 3, the lava is sent below 3, not just below 8.
    const float lowest = std::min(_playerController->position().y, _playerPrevState->node().position().y);
    co_await _lava->SinkBelow(lowest);
    co_await NextFrame();
    for (float waited = 0; waited < LongestPlatformWait && IsUnderPlatform(_playerPrevState->node());
         waited += Time::delta())
        co_await NextFrame();
    _reviving = false;
    _playerController->Resurrect();
    host().ProcessPlayerRevive();
    _mode->OnRevived();
}

} // namespace quillrun
