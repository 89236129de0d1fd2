/*
 * Searches outwards from the start for the stops where moves come to rest. A stop's index also
 * selects its edges and its distance. Once no new stop turns up, distances are counted backwards
 * from the finishing moves.
 */
#include "tools/prover/StopGraph.h"

#include "core/StagesGenerator/StageError.h"

namespace quillrun {

namespace {

constexpr int MostStops = 30'000;

} // namespace

StopGraph::StopGraph(const Maze& maze, const Stop& start, const Goal& goal) : _stops{start} {
    std::map<Stop, int> known{{start, 0}};
    // Stops found below are appended, so size() grows during the loop, which ends once no move
    // leads anywhere new.
    for (int index = 0; index < size(); ++index) {
        if (size() > MostStops)
            throw StageError("the maze has too many states to search");
        std::vector<Edge>& edges = _edges.emplace_back();
        for (Move& move : MovesFrom(maze, _stops[index])) {
            std::optional<int> target;
            if (move.ending == Ending::Rest) {
                const auto [entry, isNew] = known.emplace(move.to, size());
                if (isNew)
                    _stops.push_back(move.to);
                target = entry->second;
            }
            const bool finishes = goal(move);
            edges.push_back({std::move(move), target, finishes});
        }
    }
    MeasureDistances();
}

void StopGraph::MeasureDistances() {
    _movesToFinish.resize(_stops.size());
    std::vector<std::vector<int>> sources(_stops.size());
    std::vector<int> queue;
    const auto reach = [&](int index, int moves) {
        if (!_movesToFinish[index]) {
            _movesToFinish[index] = moves;
            queue.push_back(index);
        }
    };
    for (int index = 0; index < size(); ++index) {
        for (const Edge& edge : _edges[index]) {
            // Moves that are not deliberate stay in the graph but never give a stop a distance.
            if (edge.move.deliberate && edge.finishes)
                reach(index, 1);
            else if (edge.move.deliberate && edge.target)
                sources[*edge.target].push_back(index);
        }
    }
    // First in, first out: stops one move from the finish are all queued before those at two, so
    // the first value that a stop gets is its smallest.
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const int source : sources[queue[next]])
            reach(source, *_movesToFinish[queue[next]] + 1);
}

} // namespace quillrun
