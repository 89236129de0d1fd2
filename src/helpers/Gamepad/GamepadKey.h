#pragma once

namespace quillrun {

/// The gamepad's keys as the game knows them, whatever buttons they are wired to.
enum class GamepadKey { Pause, Up, Right, Down, Left, A, B, X, Y, L1, R1, L2, R2 };

} // namespace quillrun
