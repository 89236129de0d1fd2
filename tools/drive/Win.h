#pragma once

namespace quillrun {

class Driver;

enum class Hands { Touch, Pad };

/// Waits for a run, and plays its stage's stored solution until the exit is reached. Each swipe is made at
/// the frame that it was proved for, so this must be called before the run is two seconds old; only the
/// tutorial's stages can be won at any pace. Throws DriveError when there is no solution or it does not win.
void WinStage(Driver& driver, Hands hands);

} // namespace quillrun
