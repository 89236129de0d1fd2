#pragma once

#include "app/UI/Kit/Buttons/ButtonExt.h"

namespace quillrun {

/// A button whose icon shows a setting. Its owner changes the setting on a click, and then tells it.
class ToggleButton final : public ButtonExt {
public:
    /// `sprite` has two frames: off, then on.
    ToggleButton(View view, std::string_view sprite)
        : ButtonExt(std::move(view)), _frames(Sprite::Frames(sprite)) {}

    bool on() const { return _on; }
    void setOn(bool on) {
        _on = on;
        icon()->setSprite(on ? _frames.back() : _frames.front());
    }

private:
    std::vector<Sprite> _frames;
    bool _on = false;
};

} // namespace quillrun
