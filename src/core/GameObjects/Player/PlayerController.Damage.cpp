/*
 * Decides whether a hazard kills the hero, is destroyed by it or throws it back.
 * ProcessDeadlyContact() sorts hazards by tag; freeze and the shield can cancel the blow.
 * DamageByObject() is the common gate for every blow that gets through, lava included, and ends in
 * either BounceOff() or Die(). A dead hero stays inactive until Resurrect().
 */
#include "core/GameObjects/Player/PlayerController.h"

#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Player/PlayerPrevStateController.h"
#include "core/GameObjects/Player/PlayerTrail.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/LavaController.h"
#include "engine/Physics/Physics.h"

namespace quillrun {

bool PlayerController::ProcessDeadlyContact(Node& other) {
    const std::string_view tag = other.tag();
    const bool shielded = gc().IsPowerupActive(PowerupType::Shield);
    if (tag == Tags::Spikes) {
        // A dashing hero is shown dying one tile short of the spikes. At rest, or against spikes
        // on a rotor, its own position is used.
        DamageByObject(other, Moving() && !IsOnRotor(other) ? PositionAlign::StopperWithShift
                                                            : PositionAlign::Player);
    } else if (tag == Tags::PoppedSpikes) {
        if (gc().isFrozen())
            other.Get<GameSuperObject>()->RemoveWithEffect(true);
        else
            DamageByObject(other, IsOnRotor(other) ? PositionAlign::Player : PositionAlign::Stopper);
    } else if (tag == Tags::FishSpikes) {
        if (!gc().isFrozen())
            DamageByObject(other, PositionAlign::Player);
    } else if (tag == Tags::Bat || tag == Tags::WallSnake) {
        // The touched node is just a part of a wall snake, so the parent is what gets destroyed.
        // The part itself still serves as the killer if the hero is hurt.
        Node& whole = tag == Tags::Bat ? other : *other.parent();
        if (!DestroyIfProtected(*whole.Get<GameSuperObject>(), tag))
            DamageByObject(other, PositionAlign::Player);
    } else if (tag == Tags::Rock && shielded) {
        other.setPosition(position());
        other.Get<GameSuperObject>()->RemoveWithEffect(true);
        gc().DeactivatePowerup(PowerupType::Shield, tag);
        gc().lava().InvertLava();
    } else if (tag == Tags::Bullet && shielded) {
        other.Get<GameSuperObject>()->RemoveWithEffect(true);
        gc().DeactivatePowerup(PowerupType::Shield, tag);
        gc().ProcessObjectDestroyed(tag);
    } else if (tag == Tags::Rock || tag == Tags::Bullet) {
        DamageByObject(other, PositionAlign::Player);
    } else {
        return false;
    }
    return true;
}

// Returns false with the hazard untouched when neither freeze nor shield is active, which leaves
// the blow to the caller. While both are active, freeze does the work and the shield is kept.
bool PlayerController::DestroyIfProtected(GameSuperObject& hazard, std::string_view tag) {
    if (!gc().isFrozen() && !gc().IsPowerupActive(PowerupType::Shield))
        return false;
    hazard.RemoveWithEffect(true);
    if (!gc().isFrozen())
        gc().DeactivatePowerup(PowerupType::Shield, tag);
    gc().ShakeGameWithRotation(1);
    gc().ProcessObjectDestroyed(tag);
    return true;
}

// A hero who has beaten a boss is still in the stage, and can no longer lose.
void PlayerController::DamageByObject(Node& killer, PositionAlign align) {
    // Several hazards may be met in one frame; after the first has killed the hero, the others do
    // nothing.
    if (!node().activeSelf())
        return;
    // The shield is spent even when the stage is already completed. Either of the two reasons to
    // survive leads on to the bounce.
    if (gc().IsPowerupActive(PowerupType::Shield))
        gc().DeactivatePowerup(PowerupType::Shield, killer.tag());
    else if (!gc().stageCompleted())
        return Die(killer, align);
    gc().lava().InvertLava();
    BounceOff(killer, align);
}

void PlayerController::BounceOff(const Node& killer, PositionAlign align) {
    _trail->Detach();
    // A hero at rest has no direction to reverse and stays where it is.
    if (!Moving())
        return;
    gc().playerPrevState().node().SetActive(true);
    SetMoveDirection(-_moveDirection);

    // The lava's node says nothing of where the lava was touched, and a tile from a killer may be rock.
    const Vec2 along = _moveDirection * _moveDirection;
    // Squaring the direction keeps just the axis of the dash. A hero that dashed right now has
    // (-1, 0), so along is (1, 0): x becomes the killer's x minus one tile and y stays as it was.
    const Vec2 clear = position() + (killer.position() - position()) * along + _moveDirection * TileSize;
    if (align != PositionAlign::Lava &&
        !Physics::OverlapPoint(clear, Layers(PhysicsLayer::Walls, PhysicsLayer::Platforms)))
        node().setPosition(clear);
}

// The alignment moves the death effect, not the hero. For lava the effect sits half a tile above
// the surface, at the hero's x.
void PlayerController::Die(Node& killer, PositionAlign align) {
    Vec2 place = position();
    if (align == PositionAlign::Stopper)
        place = killer.position();
    else if (align == PositionAlign::StopperWithShift)
        place = killer.position() - _moveDirection * TileSize;
    else if (align == PositionAlign::Lava)
        place.y = gc().lava().level() + TileHalfSize;

    // The run hears of the defeat while the hero still stands, and ends its powerups before the fall.
    gc().ProcessPlayerDeath(killer);
    // Takes the hero off any platform or rotor before it is switched off.
    node().SetParent(gc().node());
    Effects::PlayerDeath.Spawn(gc().node(), place);
    _trail->Detach();
    node().SetActive(false);
    gc().PlayAudioClip("run/death");
    gc().PlayHaptic(HapticPattern::Error);
}

} // namespace quillrun
