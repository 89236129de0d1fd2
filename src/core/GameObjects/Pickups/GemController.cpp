/*
 * Slides gems in straight lines until a wall, or a line of gems resting against one, stops them.
 * ProcessSwipe sets _moveDirection if there is room ahead, and OnFixedUpdate then moves the gem
 * each step, looking first for a stop and then for the hero. A zero _moveDirection means at rest.
 */
#include "core/GameObjects/Pickups/GemController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Physics/Physics.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

constexpr LayerMask WallsAndGems = Layers(PhysicsLayer::Walls, PhysicsLayer::Gems);
constexpr float GemSize = 0.1f;

} // namespace

const Prefab<GemController> GemGoodPrefab =
    DotController::Define<GemController>("gem-good",
                                         {.tag = Tags::Gem,
                                          .picture = "run/pickups/gem-good",
                                          .destroyEffect = &Effects::StarPick,
                                          .size = GemSize,
                                          .physicsLayer = PhysicsLayer::Gems},
                                         false);
const Prefab<GemController> GemBadPrefab =
    DotController::Define<GemController>("gem-bad",
                                         {.tag = Tags::Gem,
                                          .picture = "run/pickups/gem-bad",
                                          .size = GemSize,
                                          .physicsLayer = PhysicsLayer::Gems,
                                          .material = &RunMaterials::enemies},
                                         true);

void GemController::OnReset() {
    DotController::OnReset();
    _moveDirection = {};
    if (isGood())
        Effects::GemGlow.Spawn(node());
}

// Clearing the direction makes isStopped() true for a gem that was taken in mid-slide.
void GemController::OnRemove(bool addEffect) {
    DotController::OnRemove(addEffect);
    _moveDirection = {};
}

bool GemController::ProcessSwipe(Gesture gesture) {
    const Vec2 direction = DirectionOf(gesture);
    // The zero check has to come first: without a direction the probe would land on this gem
    // itself and the recursion would not end.
    if (direction == Vec2{} || !CanStartMoveInDirection(direction))
        return false;
    _moveDirection = direction;
    return true;
}

bool GemController::CanStartMoveInDirection(Vec2 direction) const {
    const Node* ahead = Physics::OverlapPoint(node().position() + direction * TileSize, WallsAndGems);
    // A line of gems starts as one: if the tile beyond the last is free all may go, and if a wall
    // is there none may. Each call looks one tile further, so the recursion ends.
    return !ahead ||
           (ahead->tag() == Tags::Gem && ahead->Get<GemController>()->CanStartMoveInDirection(direction));
}

std::optional<Vec2> GemController::FindStop(Vec2 direction, float distance) const {
    // The ray starts at the edge of the tile, outside this gem's smaller box, so it does not hit
    // the gem itself.
    const auto hit =
        Physics::Raycast(node().position() + direction * TileHalfSize, direction, distance, WallsAndGems);
    if (!hit)
        return std::nullopt;
    // Gems ahead are asked where they will stop, not where they are, so the order in which gems
    // update does not matter. With a wall at tile 5, the front gem gets tile 4 and the one behind
    // it tile 3.
    const std::optional<Vec2> blocker = hit->node->tag() == Tags::Gem
                                            ? hit->node->Get<GemController>()->FindStop(direction, distance)
                                            : hit->node->position();
    return blocker ? std::optional(*blocker - direction * TileSize) : std::nullopt;
}

// Replaces the base version without calling it, so the Magnet does not pull gems although their
// look leaves magnetic on.
void GemController::OnFixedUpdate() {
    if (isStopped())
        return;
    const float step = GameplayConstants::Instance().playerSpeed * Time::Step;
    if (const std::optional<Vec2> stop = FindStop(_moveDirection, step)) {
        // Placed exactly by the wall's position, so rounding from the steps does not build up.
        node().setPosition(*stop);
        _moveDirection = {};
        gc().PlayAudioClip("run/gem_land");
        gc().PlayHaptic(HapticPattern::Medium);
        return;
    }

    const Vec2 position = node().position();
    if (Physics::Raycast(position + _moveDirection * TileHalfSize, _moveDirection, step,
                         Layers(PhysicsLayer::Player))) {
        // A collected gem must not be moved any more, hence the return; a bad one does its damage
        // and slides on.
        if (isGood())
            return playerController().CollectGem(*this);
        playerController().DamageByObject(node(), PositionAlign::Player);
    }
    node().setPosition(position + _moveDirection * step);
}

} // namespace quillrun
