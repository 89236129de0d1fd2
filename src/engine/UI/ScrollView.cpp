/*
 * Slides the content by setting its anchored position within the bounds that Clamped allows. A
 * drag moves it directly and builds up a speed, which EveryFrame spends by coasting once the
 * finger lets go; the wheel moves it in steps and leaves no speed.
 */
#include "engine/UI/ScrollView.h"

#include "engine/UI/Layouts.h"

namespace quillrun {
namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr float SpeedKept = 0.135f;
constexpr float SlowestSpeed = 1;
/// How fast the remembered speed follows the finger's, per second.
constexpr float SpeedResponse = 20;
constexpr float UnitsPerNotch = 24;

} // namespace

Vec2 ScrollView::Clamped(Vec2 position) const {
    const float overhang = Along(_axis, _content->size() - node().size());
    const Vec2 shift = _content->localPosition() - _content->anchoredPosition();
    // At flush the edges on the minimum side meet; one overhang below it, the opposite ones do.
    // With a viewport of 100, content of 300 and a flush of 0, positions run from -200 to 0.
    // Content of 60 with a pivot of 1 rests at 40, against the far edge.
    const float flush = Along(_axis, node().rect().min() - _content->rect().min() - shift);
    return With(_axis, position,
                overhang > 0 ? std::clamp(Along(_axis, position), flush - overhang, flush)
                             : flush - overhang * Along(_axis, _content->pivot()));
}

Vec2 ScrollView::PositionCentering(const Node& item) const {
    const Vec2 offCenter = node().toWorld().Unapply(item.worldRect().center()) - node().rect().center();
    const Vec2 position = _content->anchoredPosition();
    return Clamped(With(_axis, position, std::round(Along(_axis, position - offCenter))));
}

void ScrollView::ScrollTo(const Node& item, float seconds, Ease ease) {
    if (seconds > 0) {
        GlideTo(item, seconds, ease);
        return;
    }
    // The target is worked out from current rectangles, so the layout has to be settled first.
    Layouts::RebuildNow(node());
    StopMovement();
    KillTweensOf(_content);
    _content->setAnchoredPosition(PositionCentering(item));
}

Tween ScrollView::GlideTo(const Node& item, float seconds, Ease ease) {
    Layouts::RebuildNow(node());
    StopMovement();
    KillTweensOf(_content);
    return Animate(_content).AnchoredMove(PositionCentering(item), seconds).Eased(ease);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    Grab();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Affine& placement = node().toWorld();
    // Converting both ends and subtracting cancels the node's offset and leaves a distance in its
    // own units.
    const float distance =
        Along(_axis, placement.Unapply(event.position) - placement.Unapply(event.position - event.delta));
    MoveBy(distance);
    // A frame of 0.02 seconds blends in the finger's speed with a weight of 0.4; one of no length
    // would divide by zero.
    if (const float seconds = Time::unscaledDelta(); seconds > 0)
        _velocity = LerpClamped(_velocity, distance / seconds, seconds * SpeedResponse);
}

void ScrollView::OnWheel(float notches) {
    Grab();
    MoveBy((_axis == Axis::Vertical ? -notches : notches) * UnitsPerNotch);
}

void ScrollView::EveryFrame() {
    const float overhang = Along(_axis, _content->size() - node().size());
    // When the content or the viewport changes length, the position may fall out of bounds; a move
    // by 0 clamps it again.
    if (std::exchange(_overhang, overhang) != overhang)
        MoveBy(0);
    if (!_dragging && _velocity != 0)
        Coast();
    if (const Vec2 position = _content->anchoredPosition(); std::exchange(_reported, position) != position)
        onScrolled.Raise(position);
}

void ScrollView::Grab() {
    StopMovement();
    KillTweensOf(_content);
    onGrabbed.Raise();
}

void ScrollView::Coast() {
    const float seconds = Time::unscaledDelta();
    // The power makes the decay independent of the frame rate: two half seconds keep as much speed
    // as one whole.
    _velocity *= std::pow(SpeedKept, seconds);
    if (!MoveBy(_velocity * seconds) || std::abs(_velocity) < SlowestSpeed)
        StopMovement();
}

bool ScrollView::MoveBy(float distance) {
    const Vec2 wanted = _content->anchoredPosition() + With(_axis, {}, distance);
    _content->setAnchoredPosition(Clamped(wanted));
    // Clamped returns a position within the bounds unchanged, so exact equality will do. A false
    // answer ends the coasting at either end.
    return _content->anchoredPosition() == wanted;
}

} // namespace quillrun
