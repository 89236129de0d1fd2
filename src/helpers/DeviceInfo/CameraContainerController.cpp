/*
 * Compares the screen with the last applied state at each step and lays out again only on a
 * change. A new size refits the camera first, since the node's offset is computed from the
 * camera's height.
 */
#include "helpers/DeviceInfo/CameraContainerController.h"

#include "engine/Render/Camera.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {
namespace {

constexpr float ArtPixelsPerUnit = 100;

} // namespace

CameraContainerController::CameraContainerController(Camera& camera) : _camera(camera) {}

void CameraContainerController::EveryStep() {
    if (ScreenState::Now() != _applied)
        UpdateContentLayout();
}

void CameraContainerController::UpdateContentLayout() {
    const Vec2 lastSize = std::exchange(_applied, ScreenState::Now()).size;
    if (_applied.size != lastSize)
        SizeCamera();

    const float viewHeight = 2 * _camera->orthographicSize();
    const float bottomInset = _applied.safeRect.y + BannerStrip::share();
    // With a view 20 high and insets of 0.05 above and 0.09 below, the node moves to -0.4, so the
    // field appears 0.4 higher.
    node().setPosition({0, viewHeight * (_applied.topInset() - bottomInset) / 2});
}

void CameraContainerController::SizeCamera() {
    const Vec2 least = GameSettings::referenceGameplaySize() * QvDeviceInfo::viewScale();
    const Vec2 reference = GameSettings::referenceAspectRatio();
    // A screen taller than the reference keeps the width and gains height: a least size of 1080 by
    // 1920 at ratio 2 gives 2160, an orthographic size of 10.8.
    const bool taller = reference.y / reference.x < _applied.heightOverWidth();
    const float height = taller ? _applied.heightOverWidth() * least.x : least.y;
    _camera->setOrthographicSize(height / (2 * ArtPixelsPerUnit));
}

} // namespace quillrun
