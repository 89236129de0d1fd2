#pragma once

namespace quillrun {

class Driver;

/// Leaves every popup, and every event screen that the main menu gives way to, until the main screen is idle.
void ReachIdleMainScreen(Driver& driver);
/// Leaves the run, if one is open, by its pause popup and whatever follows a fall, then every popup and event
/// screen, and opens the map: the place where a player rests between runs.
void ReachMap(Driver& driver);

} // namespace quillrun
