#pragma once

#include "core/Interfaces/BonusZoneType.h"
#include "core/Interfaces/Gesture.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class GameSuperObject;
class GameplayController;
class PlayerController;

/// The rules in which one mode differs from the others. A run has one, on its own node, and calls it at these
/// moments. The defaults are those of a hero who enters through the gates and dashes about.
class RunMode : public Component {
public:
    /// Builds the stage, or its first sections, and places the camera. The lava has the speeds of the tuning.
    virtual void Generate() = 0;
    virtual bool hasGates() const { return true; }
    /// Called after Generate, with the dashing hero still inactive.
    virtual void InitializePlayer();
    virtual bool playerAlive() const;
    /// True when something starts to move.
    virtual bool ProcessGesture(Gesture gesture);

    /// Last in the run's frame.
    virtual void DoUpdate(float /*dt*/) {}
    /// After the hero's step. It moves the camera.
    virtual void DoFixedUpdate() = 0;
    /// A contact of the hero with a tag that the hero does not know.
    virtual void ProcessContact(Node& /*other*/) {}
    /// By default the bomb is counted at once.
    virtual void ProcessBombCollection(GameSuperObject& bomb);

    virtual void OnGatesClosed() {}
    /// The first move of the run.
    virtual void OnActivated() {}
    virtual void OnPlayerLanded() {}
    virtual void OnFreezeStarted() {}
    /// A powerup pickup has left the stage, taken or not.
    virtual void ResetPowerupTimer() {}
    /// Each comes just before the host is told. By default a win blinks the screen.
    virtual void OnCompleted();
    virtual void OnPlayerDeath() {}
    /// Before the lava sinks, and once the hero is back.
    virtual void OnReviving() {}
    virtual void OnRevived() {}

    /// In flight to another zone, while powerups do not run down.
    virtual bool betweenZones() const { return false; }
    virtual BonusZoneType bonusZoneActive() const { return BonusZoneType::Undefined; }
    /// The lava then sinks deeper.
    virtual bool generatingBonusSections() const { return false; }

protected:
    GameplayController& gc() const { return *_run; }
    PlayerController& hero() const;

private:
    friend class GameplayController;

    Ref<GameplayController> _run;
};

} // namespace quillrun
