#pragma once

namespace quillrun {

/// How a run, or its continuation, began.
enum class GameplayStart { Undefined, Normal, Revive, Restart };

/// How a revive was paid for.
enum class ReviveType { None, Tutorial, Soft, Ad, Skipit };

/// How a run ended.
enum class GameplayResult { Undefined, Revive, Win, Lose, Exit, Restart, Game_Closed };

} // namespace quillrun
