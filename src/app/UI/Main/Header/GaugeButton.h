#pragma once

#include "app/UI/Kit/Buttons/ButtonExt.h"

namespace quillrun {

/// A square button for something that fills up: its picture warms once there is anything in it, and a badge
/// says when it is full. Its screen draws it and handles its press.
class GaugeButton : public Component {
public:
    static constexpr float Size = 22;

    struct View {
        Ref<ButtonExt> button;
        Ref<Image> imgFillLevel;
        Ref<Image> imgDecoration;
    };

    explicit GaugeButton(View view) : _view(view) {}

    ButtonExt& button() const { return *_view.button; }

protected:
    static float Share(int value, int maximum);
    void Show(int value, int maximum) const;

    View _view;
};

} // namespace quillrun
