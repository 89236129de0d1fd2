/*
 * Looks for a screen point where a touch would really reach this button, and passes clicks on only
 * while it is live and interactable.
 */
#include "engine/UI/Button.h"

#include "engine/UI/Alignment.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/PointerRouter.h"

namespace quillrun {
namespace {

/// How far from the middle towards an edge the other points are tried.
constexpr float Reach = 0.9f;

} // namespace

std::optional<Vec2> Button::FindTouchPoint() const {
    const Canvas* canvas = node().GetInParents<Canvas>();
    if (!live() || !_interactable || !canvas)
        return std::nullopt;
    const Rect area = node().worldRect();
    for (const Vec2 place : {At::Center, At::Top, At::Bottom, At::Left, At::Right}) {
        // The edge points stop short of the edge: on a button 100 wide, the right one lies 100 *
        // 0.5 * 0.9 = 45 from the middle.
        const Vec2 point = area.center() + area.size() * (place - At::Center) * Reach;
        const Vec2 onScreen = canvas->toScreen().Apply(point);
        if (canvas->node().rect().Contains(point) && PointerRouter::ReceiverAt(onScreen) == &node())
            return onScreen;
    }
    return std::nullopt;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (_interactable && live())
        onClick.Raise();
}

} // namespace quillrun
