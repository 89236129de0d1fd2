#pragma once

#include "app/UI/Kit/Buttons/ButtonExt.h"

namespace quillrun {

/// A button that is only a caption, which is outlined while it holds the focus of a gamepad in use.
class ButtonExtText final : public ButtonExt {
public:
    using ButtonExt::ButtonExt;

    void SetActive(bool value, bool animate) override;

private:
    void EveryFrame() override { UpdateOutline(); }
    void UpdateOutline();
};

} // namespace quillrun
