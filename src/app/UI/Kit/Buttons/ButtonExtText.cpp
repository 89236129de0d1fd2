/*
 * Checks the caption's outline on each frame as well as on focus changes, since the gamepad may
 * come into use without a SetActive call.
 */
#include "app/UI/Kit/Buttons/ButtonExtText.h"

#include "engine/Engine.h"
#include "engine/Input/Input.h"

namespace quillrun {

void ButtonExtText::SetActive(bool value, bool animate) {
    ButtonExt::SetActive(value, animate);
    UpdateOutline();
}

void ButtonExtText::UpdateOutline() {
    if (label())
        label()->setOutline(active() && Engine::Local<Input>().usingPad() ? Palette::Purple : Color::Clear());
}

} // namespace quillrun
