#pragma once

#include <string>

namespace quillrun {

class Driver;

/// Stores the text as the player's save, on this device and in the cloud; only before the first frame.
void SeedSave(Driver& driver, const std::string& save);

/// A short visit in which the player meets most of what a save feeds: enters the main screen, looks at every
/// tab, opens the packs that wait, looks at every live event, and starts a story run and leaves it. Throws
/// DriveError when the game hangs, logs an error that the script does not expect, or lets a balance, cards or
/// a price fall below zero. With the tutorial still ahead, the visit is the start of its first stage.
void PlaySitting(Driver& driver);

} // namespace quillrun
