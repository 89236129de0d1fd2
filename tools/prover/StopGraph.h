#pragma once

#include "tools/prover/Move.h"

namespace quillrun {

/// Every stop that the hero can come to from a start, and the moves between them. Stop 0 is the start.
class StopGraph {
public:
    struct Edge {
        Move move;
        /// The stop that it comes to rest on, if it does.
        std::optional<int> target;
        bool finishes;
    };

    /// Tells the moves that finish the grid.
    using Goal = std::function<bool(const Move&)>;
    static bool TakesExit(const Move& move) { return move.ending == Ending::Exit; }

    /// Throws a StageError when close bricks and timer walls make for more stops than can be searched.
    StopGraph(const Maze& maze, const Stop& start, const Goal& goal = TakesExit);

    int size() const { return static_cast<int>(_stops.size()); }
    const Stop& stop(int index) const { return _stops[index]; }
    const std::vector<Edge>& EdgesFrom(int index) const { return _edges[index]; }

    /// The fewest deliberate moves that finish the grid from there; nothing for a trap.
    std::optional<int> MovesToFinish(int index) const { return _movesToFinish[index]; }

private:
    void MeasureDistances();

    std::vector<Stop> _stops;
    std::vector<std::vector<Edge>> _edges;
    std::vector<std::optional<int>> _movesToFinish;
};

} // namespace quillrun
