#include "engine/UI/Slider.h"

namespace quillrun {

// With anchor and pivot alike, the handle stays inside the track at both ends.
void Slider::setValue(float value) {
    _value = value > 0 ? std::min(value, 1.0f) : 0;
    _handle->SetAnchor({_value, 0.5f});
    _handle->setPivot({_value, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event) {
    const float before = _value;
    const float fromLeft = node().toWorld().Unapply(event.position).x - node().rect().x;
    setValue((fromLeft - _handle->width() / 2) / (node().width() - _handle->width()));
    if (_value != before)
        onValueChanged.Raise(_value);
}

} // namespace quillrun
