/*
 * Fits a canvas to the screen and enters it in the shared list of canvases for as long as it is
 * enabled.
 */
#include "engine/UI/Canvas.h"

#include "engine/Device/Display.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "engine/UI/Canvases.h"

namespace quillrun {

void Canvas::setSortingOrder(int order) {
    if (std::exchange(_sortingOrder, order) == order || !live())
        return;
    // The list is sorted only by inserting, so a new order means leaving and joining again.
    Canvases::current().Remove(*this);
    Canvases::current().Add(*this);
}

void Canvas::setReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    FitScreen();
}

void Canvas::FitScreen() {
    const Vec2 screen = Engine::current().platform().display().screenSize().ToVec2();
    // The smaller ratio keeps the whole reference area in view. At 162 x 288, a screen of 324 x
    // 720 gives min(2, 2.5) = 2 and a canvas of 162 x 360.
    const float scale = std::min(screen.x / _referenceResolution.x, screen.y / _referenceResolution.y);
    if (scale <= 0)
        return;
    _toScreen = {{scale, 0}, {0, scale}, screen / 2};
    node().setSize(screen / scale);
}

void Canvas::WhenEnabled() {
    FitScreen();
    Canvases::current().Add(*this);
}

void Canvas::WhenDisabled() {
    Canvases::current().Remove(*this);
}

} // namespace quillrun
