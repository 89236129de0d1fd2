/*
 * Swaps a passable pickup for a real wall when it is removed with its effect.
 */
#include "core/GameObjects/Pickups/CloseBrickController.h"

#include "core/GameObjects/Walls/WallController.h"

namespace quillrun {

const Prefab<CloseBrickController> CloseBrickPrefab = DotController::Define<CloseBrickController>(
    "close-brick",
    {.tag = Tags::CloseBrick, .picture = "run/pickups/close-brick", .magnetic = false, .size = TileSize});

void CloseBrickController::OnRemove(bool addEffect) {
    DotController::OnRemove(addEffect);
    // A removal without effect must leave no wall behind.
    if (!addEffect)
        return;
    // The wall takes over the parent and local position, so it fills the same cell.
    WallController& wall = WallPrefab(_wallIndex).Place(*node().parent(), node().localPosition());
    wall.setNeighbours({});
    wall.Reset();
    Effects::CreateBrick.Spawn(wall.node());
}

} // namespace quillrun
