#pragma once

namespace quillrun {

/// How the player left each of the popups around a run. A controller knows its own as `Result`.
enum class PauseResult { Resume, Restart, Exit };
enum class ConfirmExitResult { Resume, Exit };
enum class SaveGameResult { Close, Save, Replay };
enum class StageResultsResult { Close, Next, Replay };
enum class StageDefeatResult { Close, Replay };

} // namespace quillrun
