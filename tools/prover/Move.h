#pragma once

#include "tools/prover/Maze.h"

namespace quillrun {

/// The hero at rest, with all that it has changed in the maze.
struct Stop {
    /// A timer wall outlasts about this many brisk dashes.
    static constexpr int TimerDashes = 3;

    Vec2i cell;
    /// The carrier that it rides, and that carrier's pose.
    std::optional<int> carrier = {};
    int pose = 0;
    /// The levers have been thrown an odd number of times.
    bool switched = false;
    Maze::Gates closedBricks = 0;
    /// The timer walls that each of the last dashes has set off, the latest first.
    std::array<Maze::Gates, TimerDashes> timers = {};
    /// It stands against a timer wall, which stays solid for as long.
    bool leaning = false;

    auto operator<=>(const Stop&) const = default;
};

enum class Ending {
    Rest,
    /// The stage's exit, a zone exit or a bonus door.
    Exit,
    /// Through an opening in the border, as sections have them.
    Outside,
    Death,
    /// Portals or trampolines send it round for ever.
    Never,
};

/// One thing that can happen to a hero at rest: a dash, or without a swipe, a wait or a ride.
struct Move {
    Gesture swipe = Gesture::None;
    Ending ending = Ending::Rest;
    /// Where it ends, whatever the ending.
    Stop to;
    /// The cells that it enters, in order.
    std::vector<Vec2i> cells = {};
    /// The direction of its last stretch.
    Vec2i heading = {};
    /// False when it takes a platform in full flight: that can happen to a player, but no route asks for it.
    bool deliberate = true;
};

/// Every move from a stop. A dash that crosses a carrier's path comes once for each way it can turn out.
/// Hazards that come and go are left to the real run.
std::vector<Move> MovesFrom(const Maze& maze, const Stop& from);

/// The ways in which one swipe can turn out.
std::vector<Move> DashesFrom(const Maze& maze, const Stop& from, Gesture swipe);

} // namespace quillrun
