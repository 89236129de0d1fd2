#pragma once

namespace quillrun {

/// The detours of an Arcade run.
enum class BonusZoneType { Undefined, Pipe, Saws, Snakes };

} // namespace quillrun
