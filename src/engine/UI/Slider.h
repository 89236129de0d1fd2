#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/PointerHandler.h"

namespace quillrun {

/// A value from 0 to 1, chosen by touching along its node, which needs a hit target. The handle, a child,
/// shows it.
class Slider final : public Component, public PointerHandler, public DragHandler {
public:
    explicit Slider(Node& handle) : _handle(handle) {}

    /// Raised for the player's changes only.
    Signal<float> onValueChanged;

    float value() const { return _value; }
    void setValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void WhenCreated() override { setValue(_value); }

    Ref<Node> _handle;
    float _value = 0;
};

} // namespace quillrun
