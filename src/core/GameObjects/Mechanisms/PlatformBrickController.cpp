/*
 * Gives a platform one tile of body and picture, and answers questions about the bricks around it
 * by asking the platform, which knows the shape. A brick must therefore hang directly under a node
 * with a PlatformController.
 */
#include "core/GameObjects/Mechanisms/PlatformBrickController.h"

#include "core/GameObjects/Mechanisms/PlatformController.h"
#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

const Prefab<PlatformBrickController> PlatformBrickPrefab("platformBrick", PlatformBrickController::Template);

PlatformBrickController& PlatformBrickController::Template(Node& root) {
    AddBody(root, Tags::Platform, PhysicsLayer::Platforms, TileSize);
    auto& brick = root.Add<PlatformBrickController>();
    brick._spriteRenderer = AddSprite(root, {}, SortingLayer::Enemy);
    return brick;
}

PlatformController& PlatformBrickController::pController() const {
    return *node().parent()->Get<PlatformController>();
}

bool PlatformBrickController::HasNeighbour(Vec2 direction) const {
    // Rounded below, since the division may not give whole numbers. A brick in cell (1, 0) that
    // looks up asks for cell (1, 1).
    const Vec2 cell = node().localPosition() / TileSize + direction;
    return pController().HasBrickAt({RoundToInt(cell.x), RoundToInt(cell.y)});
}

void PlatformBrickController::setSprite(const Sprite& sprite) {
    _spriteRenderer->setSprite(sprite);
}

} // namespace quillrun
