/*
 * Builds the trigger tile from a picture and a box half a tile wide, so brushing the tile's rim
 * does not touch it.
 */
#include "core/GameObjects/Snakes/SnakeTrigger.h"

#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

const Prefab<SnakeTrigger> SnakeTriggerPrefab("snakeTrigger", [](Node& root) -> SnakeTrigger& {
    AddSprite(root, "run/mechanisms/trigger", SortingLayer::Mechanism);
    AddBody(root, Tags::SnakeTrigger, PhysicsLayer::Default, TileHalfSize);
    return root.Add<SnakeTrigger>();
});

} // namespace quillrun
