/*
 * Animates a flytrap at the side of a shaft and, when it is removed with an effect, closes its gap
 * with a brick. The direction mirrors the picture at Reset and later decides where the brick goes
 * and which neighbours it gets, so it has to be set before Reset.
 */
#include "core/GameObjects/Hazards/TeethController.h"

#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/GameObjects/Walls/WallController.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr WallNeighbours InRightSide = WallNeighbours::WallsAt({1, 7, 2, 5, 8});
constexpr WallNeighbours InLeftSide = WallNeighbours::WallsAt({1, 7, 0, 3, 6});

} // namespace

const Prefab<TeethController> TeethPrefab("teeth", TeethController::Template);

TeethController& TeethController::Template(Node& root) {
    AddBody(root, Tags::Teeth, PhysicsLayer::Default, 0.08f);
    auto& teeth = root.Add<TeethController>();
    teeth._spriteRenderer = AddSprite(root, {}, SortingLayer::Enemy, RunMaterials::current().enemies);
    return teeth;
}

void TeethController::OnReset() {
    // The x of the direction serves as the scale, so -1 mirrors the picture and 0 would flatten
    // it.
    node().setLocalScale({_direction.x, 1});
    _frames.Restart(*_spriteRenderer);
}

void TeethController::OnUpdate() {
    if (!gc().isFrozen())
        _frames.Loop(*_spriteRenderer, Time::delta());
}

void TeethController::OnRemove(bool addEffect) {
    if (!addEffect)
        return;
    LeaveEffect(Effects::Destroy, gc().destroyColors());
    // The brick goes one tile further towards the rooted side, under the same parent, since the
    // position is a local one.
    WallController& brick =
        WallPrefab(BonusWallSet).Place(*node().parent(), node().localPosition() + _direction * TileSize);
    // Set ahead of Reset, so that the brick knows its neighbours when that runs.
    brick.setNeighbours(_direction.x > 0 ? InRightSide : InLeftSide);
    brick.Reset();
}

} // namespace quillrun
