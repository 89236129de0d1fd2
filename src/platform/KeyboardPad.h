#pragma once

#include "engine/Device/InputEvent.h"

#include <optional>

namespace quillrun {

/// The name under which the keyboard is listed as the first gamepad.
inline constexpr const char* KeyboardPadName = "Keyboard";

/// The gamepad button that a key stands in for.
constexpr std::optional<PadButton> PadButtonOf(Key key) {
    switch (key) {
    case Key::Up:
    case Key::W: return PadButton::Up;
    case Key::Down:
    case Key::S: return PadButton::Down;
    case Key::Left:
    case Key::A: return PadButton::Left;
    case Key::Right:
    case Key::D: return PadButton::Right;
    case Key::Enter: return PadButton::A;
    case Key::Space: return PadButton::R1;
    case Key::P: return PadButton::Pause;
    default: return std::nullopt;
    }
}

} // namespace quillrun
