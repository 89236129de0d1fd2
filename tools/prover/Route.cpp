/*
 * Builds a route through a stop graph that greedily collects wanted cells and then finishes.
 * RouteFinder gives each wanted cell a bit, works out which bits can still be collected from each
 * stop, and then adds one leg at a time: a cheapest-first search from the current stop to an edge
 * that collects something, or to the finish once nothing is left. A finder serves for one call,
 * since Find moves the route out of it.
 */
#include "tools/prover/Route.h"

#include "core/StagesGenerator/StageError.h"

#include <bitset>
#include <queue>

namespace quillrun {

namespace {

constexpr std::size_t MostWanted = 2048;
using Cells = std::bitset<MostWanted>;
using Edge = StopGraph::Edge;

constexpr int DashCost = 4;
// A wait weighs as much as three dashes, so a detour of two dashes (8) is preferred to it.
constexpr int WaitCost = 12;
/// For each move that a cell lies farther from the finish. Below DashCost, so that a side path comes before
/// the way on, and yet nothing far off lures the hero back.
constexpr int BacklogBonus = 3;

class RouteFinder {
public:
    RouteFinder(const StopGraph& graph, const std::vector<Vec2i>& wanted)
        : _graph(graph), _wanted(wanted), _hasGoal(graph.MovesToFinish(0)), _route{graph.stop(0)} {
        if (wanted.size() > MostWanted)
            throw StageError("too many cells to collect");
        for (const Vec2i cell : wanted)
            _bits.emplace(cell, _bits.size());
        MeasureProspects();
        _left = _prospects[0] & ~CellsOf({.to = {}, .cells = {_route.start.cell}});
    }

    Route Find() && {
        // The strict leg refuses moves that put a remaining cell out of reach. Only when it finds
        // nothing may a leg give cells up.
        while (!_route.finishes && (_left.any() || _hasGoal))
            if (!TakeNextLeg(true) && !TakeNextLeg(false))
                break;
        std::set<Vec2i> passed{_route.start.cell};
        for (const Move& move : _route.moves)
            passed.insert(move.cells.begin(), move.cells.end());
        std::ranges::copy_if(_wanted, std::back_inserter(_route.missed),
                             [&](Vec2i cell) { return !passed.contains(cell); });
        return std::move(_route);
    }

private:
    /// An edge, and the stop that it leaves.
    struct Link {
        int source = 0;
        const Edge* edge = nullptr;
    };

    // On a grid with a goal, a stop from which the finish cannot be reached is off limits, so that
    // no leg ends in a trap. An edge that passes this test without finishing has a target, which
    // the callers dereference unchecked.
    bool Usable(const Edge& edge) const {
        return edge.move.deliberate &&
               (edge.finishes || (edge.target && (!_hasGoal || _graph.MovesToFinish(*edge.target))));
    }

    Cells CellsOf(const Move& move) const {
        Cells cells;
        for (const Vec2i cell : move.cells)
            if (const auto bit = _bits.find(cell); bit != _bits.end())
                cells.set(bit->second);
        return cells;
    }

    /// What the edge and the moves after it can still collect.
    Cells ProspectsOf(const Edge& edge) const {
        return edge.finishes ? _cells.at(&edge) : _cells.at(&edge) | _prospects[*edge.target];
    }

    void MeasureProspects() {
        _prospects.resize(_graph.size());
        for (int index = 0; index < _graph.size(); ++index)
            for (const Edge& edge : _graph.EdgesFrom(index))
                if (Usable(edge))
                    _cells[&edge] = CellsOf(edge.move);
        // Stops can lead back to each other, so the sweeps repeat until one adds no bit. The sets
        // only grow, which makes this end.
        for (bool grew = true; std::exchange(grew, false);) {
            for (int index = _graph.size() - 1; index >= 0; --index) {
                const Cells before = _prospects[index];
                for (const Edge& edge : _graph.EdgesFrom(index))
                    if (Usable(edge))
                        _prospects[index] |= ProspectsOf(edge);
                grew |= _prospects[index] != before;
            }
        }
    }

    /// Goes to the best move that collects something, or with nothing left, to the finish.
    bool TakeNextLeg(bool losingNothing) {
        std::vector<Link> arrivals(_graph.size());
        std::vector<bool> settled(_graph.size());
        using Entry = std::tuple<int, int, int, int>; // Cost, stop, and the source and number of its edge.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        queue.emplace(0, _here, _here, 0);
        Link best;
        int bestScore = 0;
        while (!queue.empty()) {
            const auto [cost, index, source, number] = queue.top();
            queue.pop();
            if (settled[index])
                continue;
            settled[index] = true;
            if (index != _here)
                arrivals[index] = {source, &_graph.EdgesFrom(source)[number]};
            for (int next = -1; const Edge& edge : _graph.EdgesFrom(index)) {
                ++next;
                if (!Usable(edge) || (losingNothing && (_left & ~ProspectsOf(edge)).any()))
                    continue;
                const int total = cost + (edge.move.swipe == Gesture::None ? WaitCost : DashCost);
                if (_left.any() ? (_cells.at(&edge) & _left).any() : edge.finishes) {
                    const int backlog = edge.finishes ? 0 : _graph.MovesToFinish(*edge.target).value_or(0);
                    // The lowest score wins: one dash to a stop 2 moves from the finish scores 4 -
                    // 3 * 2 = -2, while two dashes to a stop 5 moves from it score 8 - 3 * 5 = -7
                    // and are taken.
                    if (const int score = total - BacklogBonus * backlog; !best.edge || score < bestScore) {
                        best = {index, &edge};
                        bestScore = score;
                    }
                } else if (!edge.finishes) {
                    queue.emplace(total, *edge.target, index, next);
                }
            }
        }
        if (best.edge)
            Follow(best, arrivals);
        return best.edge;
    }

    // The recursion goes back to the leg's first edge before it adds a move, so _here still holds
    // the leg's start in each of these tests.
    void Follow(Link link, const std::vector<Link>& arrivals) {
        if (link.source != _here)
            Follow(arrivals[link.source], arrivals);
        _route.moves.push_back(link.edge->move);
        _route.finishes = link.edge->finishes;
        _left &= ~_cells.at(link.edge);
        if (link.edge->target) {
            _here = *link.edge->target;
            // Cells that are now out of reach are dropped. If they stayed, both kinds of leg would
            // look for them in vain and Find would stop short of the finish.
            _left &= _prospects[_here];
        }
    }

    const StopGraph& _graph;
    const std::vector<Vec2i>& _wanted;
    bool _hasGoal;
    std::map<Vec2i, std::size_t> _bits;
    // Holds usable edges only, so at() needs a Usable test first. The keys are addresses in the
    // graph, which must outlive the finder unchanged.
    std::unordered_map<const Edge*, Cells> _cells;
    std::vector<Cells> _prospects;
    Route _route;
    int _here = 0;
    Cells _left;
};

} // namespace

int Route::swipesCount() const {
    return static_cast<int>(moves.size() - std::ranges::count(moves, Gesture::None, &Move::swipe));
}

Route FindRoute(const StopGraph& graph, const std::vector<Vec2i>& wanted) {
    return RouteFinder(graph, wanted).Find();
}

} // namespace quillrun
