#pragma once

namespace quillrun {

/// What a key or a stick of the gamepad means in the menus.
enum class UINavigationAction { Undefined, Pause, Activate, Begin, End, Left, Right, Up, Down };

} // namespace quillrun
