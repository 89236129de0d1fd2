#pragma once

namespace quillrun {

class Driver;

/// Leaves every popup, and every event screen that the main menu gives way to, until the main screen is idle.
void ReachIdleMainScreen(Driver& driver);

} // namespace quillrun
