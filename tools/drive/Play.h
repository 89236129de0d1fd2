#pragma once

namespace quillrun {

class Driver;

/// Plays the present run by swipes for this long, or until it is won or lost, in any mode. At each landing
/// the player looks a few dashes ahead through the live world, as a person reads the maze: it heads for an
/// exit in sight, then for pickups and places it has not been, then upwards, and never dashes into a hazard
/// that it can see. A snake turns towards the nearest food that it can reach without meeting a wall or
/// itself. Throws DriveError when no run comes.
void PlayRun(Driver& driver, double seconds);

} // namespace quillrun
