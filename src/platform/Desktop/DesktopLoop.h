#pragma once

namespace quillrun {

class DesktopPlatform;
class Engine;

/// Runs and shows frames until the player or the game quits, and sleeps while the window has no focus. The
/// game saves when it loses focus, so it is always told of that before this returns.
void RunDesktopLoop(DesktopPlatform& platform, Engine& engine);

} // namespace quillrun
