#include "engine/Render/Camera.h"

#include "engine/Device/Display.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "engine/Render/Sprite.h"

namespace quillrun {
namespace {

/// The zoom is rounded to this many steps, so that one meant to be whole is exactly that.
constexpr float ZoomSteps = 4096;

const EngineLocal<std::vector<Camera*>> liveCameras;

Vec2i ScreenSize() {
    return Engine::current().platform().display().screenSize();
}

} // namespace

Ref<Camera> Camera::main() {
    return liveCameras->empty() ? nullptr : liveCameras->front();
}

float Camera::aspect() const {
    const Vec2 screen = ScreenSize().ToVec2();
    return screen.x / screen.y;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return ViewOn(ScreenSize()).Apply(world * PixelsPerUnit);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return ViewOn(ScreenSize()).Unapply(screen) / PixelsPerUnit;
}

Affine Camera::ViewOn(Vec2i pictureSize) const {
    const float zoom =
        std::round(pictureSize.y / (2 * _orthographicSize * PixelsPerUnit) * ZoomSteps) / ZoomSteps;
    Affine view = Affine::From({}, -node().rotation(), {zoom, zoom});
    const Vec2 origin = pictureSize.ToVec2() / 2 - view.Apply(node().position() * PixelsPerUnit);
    // Halves go down here and up in the draw list, so what is centred stays centred in a picture of odd size.
    view.origin = {std::ceil(origin.x - 0.5f), std::ceil(origin.y - 0.5f)};
    return view;
}

void Camera::WhenEnabled() {
    liveCameras->push_back(this);
}

void Camera::WhenDisabled() {
    std::erase(*liveCameras, this);
}

} // namespace quillrun
