#pragma once

namespace quillrun {

/// What the player's hands are told.
enum class HapticPattern { Light, Medium, Heavy, Success, Warning, Error };

} // namespace quillrun
