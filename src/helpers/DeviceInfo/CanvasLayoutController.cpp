/*
 * Fits a canvas and its content to the screen, on enabling and whenever the screen state changes.
 * Each pass first shapes the reference resolution, then grows it to the screen's proportions to
 * get the canvas size, and last turns the safe area's fractions into insets of that size. The
 * order matters, as each step reads the result of the one before.
 */
#include "helpers/DeviceInfo/CanvasLayoutController.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/Layouts.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {
namespace {

/// The size, grown in one direction until it has this shape.
Vec2 Expanded(Vec2 size, float heightOverWidth) {
    // The size never shrinks: 1080 by 1920 becomes 1080 by 2160 at ratio 2, and 1280 by 1920 at
    // ratio 1.5.
    return size.y / size.x < heightOverWidth ? Vec2{size.x, size.x * heightOverWidth}
                                             : Vec2{size.y / heightOverWidth, size.y};
}

/// An inset smaller than the cut is kept whole.
float Cut(float inset, float cut) {
    // With a cut of 30, an inset of 100 becomes 70, but one of 20 stays 20.
    return cut <= inset ? inset - cut : inset;
}

} // namespace

void CanvasLayoutController::WhenCreated() {
    _canvasScaler = node().Get<Canvas>();
    // Read before the first shaping overwrites it. Later passes start from this copy, so the view
    // scale is not applied twice.
    _authoredResolution = _canvasScaler->referenceResolution();
    ShapeReferenceResolution();
}

void CanvasLayoutController::WhenEnabled() {
    Layouts::Flush();
    UpdateContentLayout();
}

void CanvasLayoutController::EveryStep() {
    if (ScreenState::Now() != _applied)
        UpdateContentLayout();
}

void CanvasLayoutController::UpdateContentLayout() {
    _applied = ScreenState::Now();
    // Resizing the window can turn a phone into a tablet.
    ShapeReferenceResolution();
    _canvasSize = Expanded(_canvasScaler->referenceResolution(), _applied.heightOverWidth());
    if (_contentTransform && !_options.ignoreSafeArea)
        InsetContent();
}

void CanvasLayoutController::ShapeReferenceResolution() {
    if (_options.keepReferenceResolution)
        return;
    const Vec2 shape = GameSettings::referenceAspectRatio();
    _canvasScaler->setReferenceResolution(Expanded(_authoredResolution, shape.y / shape.x) *
                                          QvDeviceInfo::viewScale());
}

void CanvasLayoutController::InsetContent() {
    const Rect& safe = _applied.safeRect;
    const float banner = _options.ignoreBannerAspect ? 0 : BannerStrip::share();
    _safeArea = {.left = safe.x * _canvasSize.x,
                 .right = (1 - safe.x - safe.width) * _canvasSize.x,
                 .top = Cut(_applied.topInset() * _canvasSize.y, GameSettings::cutSafeAreaTop()),
                 .bottom = Cut((banner + safe.y) * _canvasSize.y, GameSettings::cutSafeAreaBottom())};
    // Right and top are negated because offsets from the upper corner point outwards when
    // positive.
    _contentTransform->SetOffsets({_safeArea.left, _safeArea.bottom}, {-_safeArea.right, -_safeArea.top});
}

} // namespace quillrun
