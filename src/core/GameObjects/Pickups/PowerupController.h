#pragma once

#include "core/GameObjects/Pickups/DotController.h"
#include "core/Powerups/PowerupType.h"

namespace quillrun {

/// A pickup that starts a powerup. It pulses with a glow.
class PowerupController final : public DotController {
public:
    explicit PowerupController(PowerupType powerup) : _powerup(powerup) {}

    PowerupType powerup() const { return _powerup; }

private:
    void OnReset() override;
    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

    PowerupType _powerup;
    float _glowTimer = 0;
};

/// For any powerup but the Shield, which never lies in a stage.
const Prefab<PowerupController>& PowerupPrefab(PowerupType powerup);

} // namespace quillrun
