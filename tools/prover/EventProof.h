#pragma once

#include "core/Interfaces/Gesture.h"
#include "tools/prover/GridRules.h"

namespace quillrun {

/// The grids of the events' own modes, each held to what its mode makes of it. Each answers the faults.

/// A colour layout: in all eight orientations, and with any four of its enemies, the hero can paint every
/// tile from where it starts, and can never cut itself off from one.
Faults ProveColorLayout(const StageInfo& layout);

/// Paints every tile in the real run, hazards live, as drawn and turned once and mirrored, by the route that
/// a thorough player takes, timed so that it holds a few frames earlier and later. Needs an engine.
Faults PlayColorLayout(const StageInfo& layout);

/// A snake arena: walls and food only, closed, in one piece, and with room for a long snake from its start.
Faults ProveSnakeArena(const StageInfo& arena);

struct GemsProof {
    Faults faults;
    /// The fewest swipes that collect every good gem, the same in every orientation.
    int swipes = 0;
    /// Such swipes, for each orientation.
    std::array<std::vector<Gesture>, 8> solutions = {};
};

/// A gems puzzle: in all eight orientations, swipes collect every good gem and no bad one reaches the hero.
GemsProof ProveGemsPuzzle(const StageInfo& puzzle);

/// Makes the solutions' swipes in the real run, in every orientation, and answers why they do not win. Needs
/// an engine.
Faults PlayGemsPuzzle(const StageInfo& puzzle, const GemsProof& proof);

/// The grid turned a quarter `turns` times clockwise, and then mirrored left to right if `flipped`.
StageInfo Oriented(StageInfo stage, int turns, bool flipped);

} // namespace quillrun
