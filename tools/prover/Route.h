#pragma once

#include "tools/prover/StopGraph.h"

namespace quillrun {

/// The moves of one run, without their timing.
struct Route {
    Stop start;
    std::vector<Move> moves = {};
    /// The wanted cells that it does not pass.
    std::vector<Vec2i> missed = {};
    bool finishes = false;

    int swipesCount() const;
};

/// Goes through as many of the wanted cells as it can and then finishes the grid, tidying up as it goes, as a
/// thorough player would. On a grid without a goal it ends with the last wanted cell. It is greedy: it looks
/// ahead only far enough never to leave a cell behind a door that closes.
Route FindRoute(const StopGraph& graph, const std::vector<Vec2i>& wanted);

} // namespace quillrun
