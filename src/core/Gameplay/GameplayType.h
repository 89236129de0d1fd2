#pragma once

#include <string>

namespace quillrun {

/// The modes of a run. Saves hold the numbers.
enum class GameplayType { Undefined, Story, Arcade, Color, Snake, Gems, Boss, Lava };

/// The enumerator's name, such as "Story".
std::string ToString(GameplayType type);

} // namespace quillrun
