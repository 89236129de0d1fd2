#pragma once

#include "engine/Scene/Component.h"
#include "engine/Time/Ease.h"
#include "engine/UI/Alignment.h"
#include "engine/UI/PointerHandler.h"

namespace quillrun {

/// Lets a finger or the wheel slide a child, the content, along one axis behind this node, the viewport. The
/// position is the content's anchored position, which may also be set or tweened directly. Content that is
/// shorter than the viewport rests on the side of its pivot.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    ScrollView(Node& content, Axis axis) : _content(content), _axis(axis) {}

    /// Raised once a frame while the content moves, whoever moves it.
    Signal<Vec2> onScrolled;
    /// The player has taken hold of the content, by finger or wheel.
    Signal<> onGrabbed;

    Node& content() const { return *_content; }
    Axis axis() const { return _axis; }
    bool dragging() const { return _dragging; }

    /// In units a second.
    float velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    /// The nearest position of the content that leaves no gap at either end.
    Vec2 Clamped(Vec2 position) const;
    /// The position of the content that brings one of its descendants nearest to the middle.
    Vec2 PositionCentering(const Node& item) const;
    /// Glides there, or jumps when `seconds` is 0.
    void ScrollTo(const Node& item, float seconds = 0, Ease ease = Ease::OutQuad);
    /// Glides there, for a caller that waits for the end of the glide.
    Tween GlideTo(const Node& item, float seconds, Ease ease = Ease::OutQuad);

    void OnDragPossible() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnWheel(float notches) override;

private:
    void WhenEnabled() override { _reported = _content->anchoredPosition(); }
    void WhenDisabled() override { StopMovement(); }
    void EveryFrame() override;

    void Grab();
    void Coast();
    /// Answers whether it went the whole way.
    bool MoveBy(float distance);

    Ref<Node> _content;
    Axis _axis;
    float _velocity = 0;
    bool _dragging = false;
    Vec2 _reported;
    /// How much longer the content was than the viewport in the last frame.
    float _overhang = 0;
};

} // namespace quillrun
