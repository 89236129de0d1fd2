#pragma once

#include "tools/prover/StopGraph.h"

#include <string>

namespace quillrun {

/// What is wrong with a grid, each worded for its author. A sound grid has none.
using Faults = std::vector<std::string>;

/// "PROBLEM at column X, row Y"
std::string FaultAt(std::string_view problem, Vec2i cell);

/// No opening in the border.
void CheckClosed(const Maze& maze, Faults& faults);

/// Portals, trampolines, light balls, wall snakes, rotors and platforms have what they need to work.
void CheckMechanisms(const Maze& maze, Faults& faults);

/// No trap and no endless dash, no stop where a rotor swings, no danger straight after a close brick, and a
/// plain wall behind the exit.
void CheckMoves(const Maze& maze, const StopGraph& graph, Faults& faults);

} // namespace quillrun
