/*
 * Lists the moves that the hero can make from a stop: the dashes for each swipe, then the rides on
 * its carrier, or a wait. Dash::Follow advances cell by cell, and at a carrier whose pose is not
 * yet settled it hands over to Branch, which goes on with a copy for each possible pose. One swipe
 * can therefore give several moves, or none. The state so far is kept in _move.to, so a switch or
 * gate that is passed counts for the rest of the same dash.
 */
#include "tools/prover/Move.h"

namespace quillrun {

namespace {

using enum LevelTileType;
using namespace TileKinds;

/// A dash under way. It is a value, so that a copy can follow each pose of a carrier that it meets.
class Dash {
public:
    Dash(const Maze& maze, const Stop& from, Gesture swipe)
        : _maze(maze), _start(from.cell), _move{.swipe = swipe, .to = from, .heading = StepOf(swipe)} {
        // The carrier under the hero is the one whose pose is known from the start, so the dash
        // does not branch over it.
        if (from.carrier)
            _poses[*from.carrier] = from.pose;
        Stop& stop = _move.to;
        // All running timers are gathered before the shift drops the oldest, so that one still
        // blocks during this dash. Timers {A, B} make A and B solid here and become {0, A}; the
        // first place then takes the timer walls that this dash leaves behind.
        for (const Maze::Gates set : stop.timers)
            _solidTimers |= set;
        std::shift_right(stop.timers.begin(), stop.timers.end(), 1);
        stop.timers[0] = 0;
        stop.carrier.reset();
        stop.pose = 0;
        stop.leaning = false;
    }

    // The pose of a carrier ahead is settled before each step, and Advance relies on it when it
    // looks the pose up.
    void Follow(std::vector<Move>& outcomes) {
        do {
            const std::optional<int> carrier = _maze.CarrierSweeping(ahead());
            if (carrier && !_poses.contains(*carrier))
                return Branch(*carrier, outcomes);
        } while (Advance());
        // A swipe against a plain obstacle right beside the hero changes no place and is dropped.
        // Against a carrier it is kept even without a cell, as the hero now holds on to that
        // carrier.
        if (!_move.cells.empty() || _move.ending != Ending::Rest || _move.to.carrier)
            outcomes.push_back(std::move(_move));
    }

private:
    Vec2i ahead() const { return _move.to.cell + _move.heading; }

    void Branch(int index, std::vector<Move>& outcomes) const {
        const Carrier& carrier = _maze.carriers()[index];
        for (int pose = carrier.firstPose; pose <= carrier.lastPose; ++pose) {
            // The carrier stands still during the dash, so it was in this pose at the start too,
            // and a pose that covers the hero's starting cell is impossible.
            if (carrier.TileAt(_start, pose) != None)
                continue;
            // Each copy has one more carrier settled, so the nesting goes no deeper than the
            // number of carriers.
            Dash branch = *this;
            branch._poses[index] = pose;
            branch._move.deliberate &= carrier.RestsIn(pose);
            branch.Follow(outcomes);
            if (!carrier.turns() && carrier.TileAt(ahead(), pose) != None)
                SweepUp(index, pose, outcomes);
        }
    }

    /// A platform that runs into the hero from the side pushes it along in front.
    void SweepUp(int index, int pose, std::vector<Move>& outcomes) const {
        const Carrier& platform = _maze.carriers()[index];
        for (const int way : {-1, 1}) {
            // The hero is already in the cell ahead when the platform comes, so the pose before
            // must exist and leave that cell free. If pose 3 covers it and pose 2 does not, the
            // hero ends there with the platform held at pose 2.
            const int before = pose - way;
            if (before < platform.firstPose || before > platform.lastPose ||
                platform.TileAt(ahead(), before) != None)
                continue;
            Move& swept = outcomes.emplace_back(_move);
            swept.to.cell = ahead();
            swept.to.carrier = index;
            swept.to.pose = before;
            swept.deliberate = false;
        }
    }

    /// False once the dash is over.
    bool Advance() {
        const Vec2i next = ahead();
        if (!_maze.Contains(next))
            return End(Ending::Outside);
        // There are no more pairs of cell and heading than tiles times swipes, so a longer path
        // counts as endless. With 100 tiles and four swipes, the dash is given up after its 401st
        // cell.
        if (std::ssize(_move.cells) > std::ssize(Swipes) * _maze.stage().tiles.size())
            return End(Ending::Never);

        LevelTileType tile = _maze.FixedAt(next);
        if (const std::optional<int> carrier = _maze.CarrierSweeping(next)) {
            const int pose = _poses.at(*carrier);
            // A carrier's part hides the fixed tile beneath it. Only a part that blocks makes the
            // hero a rider; a deadly one or a trampoline is entered like a fixed tile.
            if (const LevelTileType part = _maze.carriers()[*carrier].TileAt(next, pose); part != None) {
                tile = part;
                if (IsBlock(part)) {
                    _move.to.carrier = carrier;
                    _move.to.pose = pose;
                }
            }
        }
        if (Blocks(tile, next)) {
            _move.to.leaning = tile == TimerWall;
            return End(Ending::Rest);
        }
        // Gates shut when the hero leaves them, not when it enters. A dash blocked at once leaves
        // the gate under the hero open, while one that loops back finds it shut.
        Leave(_move.to.cell);
        return Enter(next, tile);
    }

    bool Blocks(LevelTileType tile, Vec2i cell) const {
        switch (tile) {
        case WallSwitchOn: return !_move.to.switched;
        case WallSwitchOff: return _move.to.switched;
        // A gate is drawn from the start but blocks only once its bit is set, that is, after the
        // hero has passed through it.
        case CloseBrick: return _move.to.closedBricks & _maze.GateAt(cell);
        case TimerWall: return (_solidTimers | _move.to.timers[0]) & _maze.GateAt(cell);
        default: return IsBlock(tile);
        }
    }

    void Leave(Vec2i cell) {
        if (_maze.FixedAt(cell) == CloseBrick)
            _move.to.closedBricks |= _maze.GateAt(cell);
        else if (_maze.FixedAt(cell) == TimerWall)
            _move.to.timers[0] |= _maze.GateAt(cell);
    }

    bool Enter(Vec2i cell, LevelTileType tile) {
        // The cell is recorded before anything else, so the cell of a death or an exit is the last
        // of the move. A portal then adds its far end as a second cell and keeps the heading.
        _move.cells.push_back(_move.to.cell = cell);
        if (IsDeadly(tile))
            return End(Ending::Death);
        if (tile == Exit || tile == ZoneExit || tile == BonusDoor)
            return End(Ending::Exit);
        if (tile == WallSwitcher)
            _move.to.switched = !_move.to.switched;
        else if (const std::optional<Vec2i> facing = TrampolineFacing(tile))
            _move.heading = _move.heading.y == 0 ? Vec2i{0, facing->y} : Vec2i{facing->x, 0};
        else if (PortalPair(tile))
            _move.cells.push_back(_move.to.cell = _maze.PairedPortal(cell).value_or(cell));
        return true;
    }

    // Answers false so that Advance can return it directly and stop the loop in Follow.
    bool End(Ending ending) {
        _move.ending = ending;
        return false;
    }

    const Maze& _maze;
    Vec2i _start;
    Move _move;
    /// Of the carriers met so far. A dash is too quick for them to move on.
    std::map<int, int> _poses;
    Maze::Gates _solidTimers = 0;
};

// Waiting lets every timer run out; switches and close bricks stay as they are.
Move Wait(const Stop& from) {
    Move wait{.to = from};
    wait.to.timers = {};
    return wait;
}

void AddTurns(const Carrier& rotor, const Stop& from, std::vector<Move>& moves) {
    for (int pose = rotor.firstPose; pose <= rotor.lastPose; ++pose) {
        if (pose == from.pose)
            continue;
        Move& ride = moves.emplace_back(Wait(from));
        ride.to.pose = pose;
        // The offset on the rotor stays the same while the pose changes. Only the cell of arrival
        // is listed, not those swung through.
        ride.to.cell = rotor.CellOf(rotor.OffsetOf(from.cell, from.pose), pose);
        ride.cells = {ride.to.cell};
    }
}

/// A platform stops early where its rider would hit something.
void AddSlides(const Maze& maze, const Carrier& platform, const Stop& from, std::vector<Move>& moves) {
    for (const int way : {-1, 1}) {
        Move ride = Wait(from);
        ride.deliberate = false;
        const int end = way < 0 ? platform.firstPose : platform.lastPose;
        // Each pose on the way becomes a move of its own, as the hero may leave early, but only
        // the farthest is deliberate. With three free poses ahead, there are moves of one, two and
        // three cells, and the third is the deliberate one.
        while (ride.to.pose != end && !IsSolid(maze.FixedAt(ride.to.cell + platform.axis * way))) {
            ride.to.pose += way;
            ride.cells.push_back(ride.to.cell += platform.axis * way);
            moves.push_back(ride);
        }
        // Without this test, a platform that cannot move this way would mark a move that belongs
        // to another way or to a dash.
        if (!ride.cells.empty())
            moves.back().deliberate = true;
    }
}

} // namespace

std::vector<Move> DashesFrom(const Maze& maze, const Stop& from, Gesture swipe) {
    std::vector<Move> outcomes;
    Dash(maze, from, swipe).Follow(outcomes);
    return outcomes;
}

std::vector<Move> MovesFrom(const Maze& maze, const Stop& from) {
    std::vector<Move> moves;
    for (const Gesture swipe : Swipes)
        Dash(maze, from, swipe).Follow(moves);
    if (from.carrier) {
        const Carrier& carrier = maze.carriers()[*from.carrier];
        carrier.turns() ? AddTurns(carrier, from, moves) : AddSlides(maze, carrier, from, moves);
    } else if (const Move wait = Wait(from); !from.leaning && wait.to != from) {
        moves.push_back(wait);
    }
    return moves;
}

} // namespace quillrun
