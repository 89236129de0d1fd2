#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/PointerHandler.h"

#include <optional>

namespace quillrun {

/// Raises a click when a finger comes down and is lifted on a hit target of its node or below it. It has no
/// look of its own.
class Button final : public Component, public PointerHandler {
public:
    Signal<> onClick;

    /// A button that is not interactable raises no click, and still keeps touches from what lies beneath.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }

    /// A point of the screen (pixels) at which a touch would click it now: its middle, if that is free. None
    /// when it is hidden, covered, off the screen or not interactable.
    std::optional<Vec2> FindTouchPoint() const;

    void OnPointerClick(const PointerEvent&) override;

private:
    bool _interactable = true;
};

} // namespace quillrun
