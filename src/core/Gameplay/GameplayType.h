#pragma once

namespace quillrun {

/// The modes of a run. Saves hold the numbers.
enum class GameplayType { Undefined, Story, Arcade, Color, Snake, Gems, Boss, Lava };

} // namespace quillrun
