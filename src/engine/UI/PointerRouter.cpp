/*
 * Follows one finger at a time through a Press, which opens when a touch begins on a graphic and
 * closes when that touch ends or is lost. The nodes to press and to drag are picked once, at the
 * start, and may differ. Send passes each event to the enabled handlers on a node, every call
 * inside Guarded.
 */
#include "engine/UI/PointerRouter.h"

#include "engine/Core/Guarded.h"
#include "engine/Input/Input.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Canvases.h"
#include "engine/UI/Graphic.h"

namespace quillrun {
namespace {

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.enabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* NearestWith(const Graphic* hit) {
    for (Node* node = hit ? &hit->node() : nullptr; node; node = node->parent())
        for (int i = 0; i < node->componentCount(); ++i)
            if (AsHandler<Handler>(node->component(i)))
                return node;
    return nullptr;
}

template <class Handler, class... Params, class... Args>
void Send(Ref<Node> node, void (Handler::*event)(Params...), const Args&... args) {
    // A handler may destroy the node or change its components, so both the Ref and the count are
    // read again at each step.
    for (int i = 0; node && i < node->componentCount(); ++i)
        if (Handler* handler = AsHandler<Handler>(node->component(i)))
            Guarded([&] { (handler->*event)(args...); });
}

} // namespace

Node* PointerRouter::ReceiverAt(Vec2 screenPoint) {
    return NearestWith<PointerHandler>(Canvases::current().HitAt(screenPoint));
}

void PointerRouter::Route(const Input& input) {
    if (_press) {
        const auto touch = std::ranges::find(input.touches(), _press->fingerId, &Touch::fingerId);
        // A touch that begins with the same id is a new one, so the old press is closed without a
        // click. The loop below can then open another in the same call.
        const bool lost = touch == input.touches().end() || touch->phase == TouchPhase::Began;
        if (!lost)
            Follow(*touch);
        if (lost || touch->finished())
            End(!lost && touch->phase == TouchPhase::Ended);
    }
    // A touch that hits no graphic leaves _press empty, and the next one that began in this frame
    // gets its chance.
    for (const Touch& touch : input.touches())
        if (!_press && touch.phase == TouchPhase::Began)
            Begin(touch);

    if (input.wheelNotches() != 0)
        Send(NearestWith<WheelHandler>(Canvases::current().HitAt(input.pointerPosition())),
             &WheelHandler::OnWheel, input.wheelNotches());
}

void PointerRouter::Begin(const Touch& touch) {
    const Graphic* hit = Canvases::current().HitAt(touch.position);
    if (!hit)
        return;
    // The press keeps its own copy of this transform, so the whole gesture is measured by the
    // canvas as it stood when the finger came down.
    const Affine& toScreen = hit->node().GetInParents<Canvas>()->toScreen();
    const Vec2 position = toScreen.Unapply(touch.position);
    _press = Press{.fingerId = touch.fingerId,
                   .toScreen = toScreen,
                   .start = position,
                   .last = position,
                   .pressed = NearestWith<PointerHandler>(hit),
                   .dragged = NearestWith<DragHandler>(hit)};
    Send(_press->dragged, &DragHandler::OnDragPossible);
    Send(_press->pressed, &PointerHandler::OnPointerDown, PointerEvent{position, {}});
}

void PointerRouter::Follow(const Touch& touch) {
    const Vec2 position = _press->toScreen.Unapply(touch.position);
    const PointerEvent event{position, position - std::exchange(_press->last, position)};
    FollowDrag(event);

    // This comes after the drag, which may have taken the press away: then inside turns false, and
    // the exit goes to nobody.
    const bool inside = _press->pressed && _press->pressed == ReceiverAt(touch.position);
    if (std::exchange(_press->inside, inside) != inside)
        Send(_press->pressed, inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit,
             event);
}

void PointerRouter::FollowDrag(const PointerEvent& event) {
    if (_press->dragging)
        return Send(_press->dragged, &DragHandler::OnDrag, event);
    // The distance is taken from the start, not summed along the way: 3 units off is still a
    // press, 4 is a drag.
    if (!_press->dragged || Distance(_press->start, event.position) < DragThreshold)
        return;
    _press->dragging = true;
    // A node that both presses and drags keeps its press until the release; any other gets its Up
    // here, before the drag begins.
    if (_press->pressed != _press->dragged)
        Send(std::exchange(_press->pressed, nullptr), &PointerHandler::OnPointerUp, event);
    Send(_press->dragged, &DragHandler::OnBeginDrag, event);
    // Only this event's delta is passed on; the movement made below the threshold is not made up
    // for.
    Send(_press->dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::End(bool lifted) {
    // _press is emptied before any handler runs, and the events are sent from the copy.
    const Press press = *std::exchange(_press, std::nullopt);
    // A lost touch has no position to offer, so the last known one serves.
    const PointerEvent event{press.last, {}};
    Send(press.pressed, &PointerHandler::OnPointerUp, event);
    if (press.dragging)
        Send(press.dragged, &DragHandler::OnEndDrag, event);
    else if (lifted && press.inside)
        Send(press.pressed, &PointerHandler::OnPointerClick, event);
}

} // namespace quillrun
