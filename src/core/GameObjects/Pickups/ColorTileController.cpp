/*
 * Builds a covered cell with a speck on it, and leaves scratch marks in two colours when it is
 * removed with an effect. The component switches itself off on waking, as it has nothing to do
 * from frame to frame.
 */
#include "core/GameObjects/Pickups/ColorTileController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Backing.h"
#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

const Prefab<ColorTileController> ColorTilePrefab("color-tile", ColorTileController::Template);

ColorTileController& ColorTileController::Template(Node& root) {
    AddBody(root, Tags::ColorTile, PhysicsLayer::Default, TileHalfSize);
    AddSprite(root, "run/pickups/dot", SortingLayer::Scenery, RunMaterials::current().dots);
    auto& tile = root.Add<ColorTileController>();
    tile._cover = Backing::AddTo(root);
    return tile;
}

void ColorTileController::OnReset() {
    // The cover is a separate object held by reference, and its reset is passed on from here.
    _cover->Reset();
}

void ColorTileController::OnRemove(bool addEffect) {
    if (addEffect)
        LeaveEffect(Effects::TileScratch, {GameplayConstants::Instance().yellowColor, gc().activeColor()});
}

} // namespace quillrun
