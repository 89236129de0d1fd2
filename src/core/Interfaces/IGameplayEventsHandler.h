#pragma once

#include "core/Interfaces/BonusZoneType.h"
#include "core/Powerups/PowerupType.h"
#include "engine/Math/Vec2.h"

#include <string_view>

namespace quillrun {

/// All that a run tells its host. A host overrides the reports that it cares for. Tags are those of Tags.h,
/// and a view of one is good only during the call.
class IGameplayEventsHandler {
public:
    virtual ~IGameplayEventsHandler() = default;

    /// These two come in Arcade runs only. The distance is in tiles.
    virtual void IncrementScore(int /*value*/, int /*bonus*/) {}
    virtual void UpdateDistance(int /*value*/) {}

    virtual void ProcessPowerupActivation(PowerupType /*powerup*/, std::string_view /*activateType*/) {}
    /// The tag is that of the object that used up the shield, else "undefined".
    virtual void ProcessPowerupDeactivation(PowerupType /*powerup*/, std::string_view /*deactivatorTag*/) {}

    /// The hero has landed after the flight between two Arcade zones.
    virtual void ProcessCompleteFlights() {}
    virtual void ProcessCompleteBonusZone(BonusZoneType /*type*/) {}

    virtual void ProcessObjectCollected(std::string_view /*objectTag*/, int /*count*/) {}
    /// The position is on the screen, from 0 to 1 on each axis.
    virtual void ProcessLetterCollected(char16_t /*letter*/, Vec2 /*positionRef*/) {}
    virtual void ProcessObjectDestroyed(std::string_view /*objectTag*/) {}
    /// The first pass of a portal, a trampoline, a timer wall or a fish.
    virtual void ProcessObjectTouched(std::string_view /*objectTag*/) {}

    /// The entry gates close.
    virtual void ProcessGameStart() {}
    /// The first move of the run.
    virtual void ProcessGameActivate() {}
    virtual void ProcessStageCompleted() {}
    virtual void ProcessPlayerDefeat(std::string_view /*killerTag*/) {}
    virtual void ProcessPlayerRevive() {}
    /// The host must drop the swipe in progress.
    virtual void ResetSwipe() {}
    virtual void ProcessArcadeZoneChanged() {}
};

} // namespace quillrun
