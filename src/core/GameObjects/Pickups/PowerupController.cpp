/*
 * Builds one prefab for each of the four powerups that can lie in a stage, and drives the pickup's
 * repeated glow and its report to the mode on removal.
 */
#include "core/GameObjects/Pickups/PowerupController.h"

#include "core/Constants/Tags.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

constexpr float GlowPeriod = 0.85f;

Prefab<PowerupController> DefinePowerup(PowerupType powerup, std::string_view picture) {
    return DotController::Define<PowerupController>(
        std::string(picture),
        {.tag = Tags::Powerup, .picture = picture, .destroyEffect = &Effects::PowerupPick, .magnetic = false},
        powerup);
}

/// In the order of PowerupType.
const std::array PowerupPrefabs = {
    DefinePowerup(PowerupType::CoinAddict, "run/pickups/powerup-coin-addict"),
    DefinePowerup(PowerupType::ScoreBooster, "run/pickups/powerup-score-boost"),
    DefinePowerup(PowerupType::Magnet, "run/pickups/powerup-magnet"),
    DefinePowerup(PowerupType::Freeze, "run/pickups/powerup-freeze")};

} // namespace

// The enum value is shifted so that CoinAddict becomes 0 and picks the first prefab. A value
// outside the four makes at() throw instead of reading past the array.
const Prefab<PowerupController>& PowerupPrefab(PowerupType powerup) {
    return PowerupPrefabs.at(static_cast<int>(powerup) - static_cast<int>(PowerupType::CoinAddict));
}

void PowerupController::OnReset() {
    DotController::OnReset();
    _glowTimer = GlowPeriod;
}

void PowerupController::OnUpdate() {
    DotController::OnUpdate();
    // The period is added, not assigned, so the overshoot carries over: a timer at -0.02 goes on
    // from 0.83.
    if ((_glowTimer -= Time::delta()) <= 0) {
        _glowTimer += GlowPeriod;
        Effects::PowerupGlow.Spawn(node());
    }
}

void PowerupController::OnRemove(bool addEffect) {
    DotController::OnRemove(addEffect);
    gc().mode().ResetPowerupTimer();
}

} // namespace quillrun
