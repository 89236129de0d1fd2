#pragma once

namespace quillrun {

class Driver;

/// Plays the present run by swipes for this long, or until it is won or lost, in any mode, as the Pathfinder
/// chooses them. Throws DriveError when no run comes.
void PlayRun(Driver& driver, double seconds);

} // namespace quillrun
