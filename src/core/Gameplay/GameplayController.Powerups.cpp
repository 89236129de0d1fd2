/*
 * Runs the timed powerups and the wall colours that Freeze takes over. `_powerupTime` holds the
 * seconds left for each powerup, at the index of its enum value. Activation fills an entry,
 * UpdatePowerups counts it down, and DeactivatePowerup zeroes it and undoes the side effects,
 * whether time ran out or something else ended it. Colours set during a freeze are kept until it
 * ends.
 */
#include "core/Gameplay/GameplayController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/RunMaterials.h"
#include "core/Gameplay/ScreenEffects.h"
#include "core/Powerups/PowerupsSettings.h"

namespace quillrun {

namespace {

/// So many seconds before Freeze ends, the walls thaw as a warning.
constexpr float ThawWarning = 2;

// Countdown and removal both walk this list, so a powerup missing from it would neither run out
// nor be removed with the rest.
constexpr std::array AllPowerups = {PowerupType::Shield, PowerupType::CoinAddict, PowerupType::ScoreBooster,
                                    PowerupType::Magnet, PowerupType::Freeze};

} // namespace

void GameplayController::ActivatePowerup(PowerupType powerup, std::string_view activateType) {
    if (const PowerupInfo* info = PowerupsSettings::FindPowerupInfo(powerup))
        PlayAudioClip(info->audio.name());
    _screen->BlinkGameShort(GameplayConstants::Instance().flashColor);
    // The time is set, not added: picking up a powerup with 3 of its 10 seconds left puts it back
    // to 10. It comes before the branches, as UpdateMaterials chooses its colours by whether
    // Freeze is on.
    _powerupTime.at(static_cast<int>(powerup)) = PowerupEffect(powerup);
    if (powerup == PowerupType::Freeze) {
        _mode->OnFreezeStarted();
        UpdateMaterials();
        DoTrapsDeactivate.Raise();
    } else if (powerup == PowerupType::Shield) {
        _playerController->SetShieldActive(true);
    }
    host().ProcessPowerupActivation(powerup, activateType);
}

void GameplayController::DeactivatePowerup(PowerupType powerup, std::string_view deactivator) {
    PlayAudioClip(PowerupsSettings::audioDeactivate().name());
    _screen->BlinkGameShort(GameplayConstants::Instance().flashColor);
    // Zeroed before UpdateMaterials, which would otherwise still paint the walls as frozen.
    _powerupTime.at(static_cast<int>(powerup)) = 0;
    if (powerup == PowerupType::Freeze) {
        UpdateMaterials();
        ActivateEnemies();
    } else if (powerup == PowerupType::Shield) {
        _playerController->SetShieldActive(false);
    }
    host().ProcessPowerupDeactivation(powerup, deactivator);
}

void GameplayController::UpdatePowerups(float dt) {
    for (const PowerupType powerup : AllPowerups) {
        float& time = _powerupTime[static_cast<int>(powerup)];
        if (time <= 0)
            continue;
        time -= dt;
        // Only the first ink returns to its own colour during the warning. A freeze of 6 seconds
        // looks whole for 4, and the full set of colours returns when it ends.
        if (time <= 0)
            DeactivatePowerup(powerup, Tags::Undefined);
        else if (powerup == PowerupType::Freeze && time <= ThawWarning)
            RunMaterials::current().walls.SetColor(Material::FirstInk, _wallColors.first);
    }
}

// Goes through DeactivatePowerup so that the shield, the materials and the host all follow. The
// check spares inactive powerups the sound, the blink and the report.
void GameplayController::RemoveAllPowerups() {
    for (const PowerupType powerup : AllPowerups)
        if (IsPowerupActive(powerup))
            DeactivatePowerup(powerup, Tags::Undefined);
}

float GameplayController::PowerupEffect(PowerupType powerup) const {
    return PowerupsSettings::PowerupEffect(powerup, _parameters.powerupLevels.at(static_cast<int>(powerup)));
}

// The share of time left, for example 3 of 10 seconds gives 0.3. It is measured against the full
// effect at the current level.
float GameplayController::PowerupValue(PowerupType powerup) const {
    return IsPowerupActive(powerup) ? powerupTime(powerup) / PowerupEffect(powerup) : 0;
}

int GameplayController::scoreBooster() const {
    return IsPowerupActive(PowerupType::ScoreBooster) ? GameplayConstants::Instance().powerupScoreAdd : 0;
}

void GameplayController::BlinkPlayer() {
    _playerController->BlinkWithColor(activeColor());
}

void GameplayController::setWallColors(const ColorPair& colors) {
    // Stored even when frozen, so the thaw shows the new colours rather than those from before the
    // freeze.
    _wallColors = colors;
    if (!isFrozen())
        UpdateMaterials();
}

Color GameplayController::activeColor() const {
    return isFrozen() ? GameplayConstants::Instance().freezeColor : _wallColors.first;
}

Color GameplayController::dangerColor() const {
    const GameplayConstants& constants = GameplayConstants::Instance();
    return isFrozen() ? constants.freezeColor : constants.greenColor;
}

void GameplayController::UpdateMaterials() const {
    if (isFrozen())
        RunMaterials::current().Freeze();
    else
        RunMaterials::current().Update(_wallColors);
}

} // namespace quillrun
