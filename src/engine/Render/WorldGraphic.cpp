/*
 * Enters a graphic in the engine's flat list while it is enabled, and gives its placement in
 * pixels.
 */
#include "engine/Render/WorldGraphic.h"

#include "engine/Engine.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/WorldGraphics.h"

namespace quillrun {

void WorldGraphic::WhenEnabled() {
    Engine::Local<WorldGraphics>().Add(*this);
}

void WorldGraphic::WhenDisabled() {
    Engine::Local<WorldGraphics>().Remove(*this);
}

Affine WorldGraphic::PlacementInPixels() const {
    const Affine& toWorld = node().toWorld();
    // The axes are ratios and need no scaling; only an origin of 2 units becomes 200 pixels.
    return {toWorld.xAxis, toWorld.yAxis, toWorld.origin * PixelsPerUnit};
}

} // namespace quillrun
