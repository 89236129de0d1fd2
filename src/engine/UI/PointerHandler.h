#pragma once

#include "engine/Math/Vec2.h"

namespace quillrun {

/// Where a finger is, and how far it has come since the last event: UI units in the world of its canvas.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
};

/// For a component that reacts to being pressed. A touch goes to the handlers of one node: the nearest that
/// has any, from the graphic that was hit upwards.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every Down: on release, when the touch is cancelled, or when it becomes somebody else's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger that pressed here has left, or come back.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// After Up, when the finger was lifted over this node.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// For a component that follows a moving finger; found like a PointerHandler.
class DragHandler {
public:
    /// A finger came down, which may or may not go on to drag.
    virtual void OnDragPossible() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// For a component that the mouse wheel moves; found like a PointerHandler.
class WheelHandler {
public:
    /// Positive is away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace quillrun
