#include "tools/prover/TimingSearch.h"

#include "core/GameObjects/Player/PlayerController.h"
#include "tools/harness/RunHarness.h"

namespace quillrun {

namespace {

/// All times are in frames. Swipes fall on multiples of this, so that a dead end is known when met again.
constexpr int Beat = 5;
/// Between a landing and the next swipe.
constexpr int Reaction = 10;
constexpr int LongestWait = 270;
/// A rotor takes eight seconds to come round.
constexpr int LongestCarrierWait = 510;
constexpr std::array Shifts = {4, -4, 0};
/// Revisions that get no farther, and steps backed out of, before the search gives up.
constexpr int Patience = 160;
constexpr int MostRetreats = 3000;

/// Where monkeys drop their rocks is chance, so the hero keeps clear of every column that they may choose for
/// as long as a rock may be falling.
constexpr int MonkeyColumns = 4;
constexpr int RocksFrom = 140;
constexpr int RocksUntil = 290;

/// A swipe of the route, and the frame that is being tried for it.
struct Step {
    Stop from;
    const Move* move;
    int longestWait;
    /// The earlier step whose monkeys must be gone first.
    std::optional<int> afterMonkeysOf = {};
    /// The earlier step whose monkeys it has to get away from in time.
    std::optional<int> fleesMonkeysOf = {};
    int frame = 0;
    std::set<int> deadFrames = {};

    /// A dash covers five tiles in six frames, and a little more time goes at each end.
    int duration() const { return static_cast<int>(move->cells.size()) * 6 / 5 + 2; }
};

struct Failure {
    int step;
    /// The hero died before the swipe, so a later one is no cure.
    bool tooLate = false;
};

/// Dots have no part in the timing, and are most of what a run spends its time on.
StageInfo WithoutDots(StageInfo stage) {
    stage.RemoveTilesOfType(LevelTileType::Coin);
    stage.RemoveTilesOfType(LevelTileType::Dot);
    return stage;
}

class TimingSearch {
public:
    TimingSearch(GameplayType mode, const StageInfo& stage, const Maze& maze, const Route& route)
        : _mode(mode), _stage(WithoutDots(stage)) {
        const auto swept = [&](Vec2i cell) { return maze.CarrierSweeping(cell).has_value(); };
        for (Stop from = route.start; const Move& move : route.moves) {
            const bool carried = from.carrier || move.to.carrier || std::ranges::any_of(move.cells, swept);
            if (move.swipe != Gesture::None)
                _steps.push_back({from, &move, carried ? LongestCarrierWait : LongestWait});
            from = move.to;
        }
        std::set<Vec2i> triggered;
        for (int step = 0; step < size(); ++step)
            for (const Vec2i cell : _steps[step].move->cells)
                if (TileKinds::IsMonkeysTrigger(maze.FixedAt(cell)) && triggered.insert(cell).second)
                    AvoidMonkeys(step, cell.x);
    }

    Timing Run() {
        Schedule(0);
        int farthest = 0;
        for (int revision = 0; revision < Patience; ++revision) {
            const std::optional<Failure> failure = FirstFailure();
            if (!failure)
                return {ToSolution()};
            if (failure->step > farthest) {
                farthest = failure->step;
                revision = 0;
            }
            if (!Revise(*failure))
                break;
        }
        return {std::nullopt, _steps[farthest].from.cell};
    }

private:
    int size() const { return static_cast<int>(_steps.size()); }

    void AvoidMonkeys(int trigger, int column) {
        const auto exposed = [column](Vec2i cell) { return std::abs(cell.x - column) <= MonkeyColumns; };
        int step = trigger;
        while (step + 1 < size() && exposed(_steps[step].move->to.cell))
            ++step;
        _steps[step].fleesMonkeysOf = trigger;
        for (++step; step < size(); ++step)
            if (std::ranges::any_of(_steps[step].move->cells, exposed))
                return void(_steps[step].afterMonkeysOf = trigger);
    }

    int EarliestFrame(int index) const {
        if (index == 0)
            return Solution::FirstFrame + Beat;
        int frame = _steps[index - 1].frame + _steps[index - 1].duration() + Reaction;
        if (const std::optional<int> trigger = _steps[index].afterMonkeysOf)
            frame = std::max(frame, _steps[*trigger].frame + _steps[*trigger].duration() + RocksUntil);
        return (frame + Beat - 1) / Beat * Beat;
    }

    int LatestFrame(int index) const {
        const Step& step = _steps[index];
        const int frame = EarliestFrame(index) + step.longestWait;
        if (!step.fleesMonkeysOf || step.fleesMonkeysOf == index)
            return frame;
        return std::min(frame, _steps[*step.fleesMonkeysOf].frame + RocksFrom - step.duration());
    }

    /// Gives each step from `first` on its earliest frame that is not known to fail, and backs up from a step
    /// that has none. False when even the first step has none.
    bool Schedule(int first) {
        for (int index = first; index < size();) {
            _proven = std::min(_proven, index);
            Step& step = _steps[index];
            for (step.frame = EarliestFrame(index); step.deadFrames.contains(step.frame);)
                step.frame += Beat;
            if (step.frame <= LatestFrame(index)) {
                ++index;
                continue;
            }
            if (index-- == 0 || ++_retreats > MostRetreats)
                return false;
            _steps[index].deadFrames.insert(_steps[index].frame);
        }
        return true;
    }

    bool Revise(Failure failure) {
        const int index = failure.step - (failure.tooLate ? 1 : 0);
        if (index < 0)
            return false;
        _steps[index].deadFrames.insert(_steps[index].frame);
        return Schedule(index);
    }

    /// The shift that failed last is the likeliest to fail again, and then spares the others.
    std::optional<Failure> FirstFailure() {
        std::optional<Failure> first;
        const std::array shifts = _shifts;
        for (const int shift : shifts) {
            if (first && first->step <= _proven)
                return first;
            if (const std::optional<Failure> failure = Attempt(shift, first ? first->step : size())) {
                first = failure;
                std::iter_swap(_shifts.begin(), std::ranges::find(_shifts, shift));
            }
        }
        _proven = first ? first->step : size();
        return first;
    }

    std::optional<Failure> Attempt(int shift, int stepsCount) const {
        RunHarness harness(_mode, _stage);
        const PlayerController& hero = harness.hero();
        const auto isAt = [&](const Stop& stop) {
            return hero.Stopped() && harness.heroCell() == stop.cell &&
                   hero.OnPlatform() == stop.carrier.has_value();
        };
        int frame = 0;
        for (int index = 0; index < stepsCount; ++index) {
            const Step& step = _steps[index];
            const int swipeFrame = step.frame + shift;
            for (; frame < swipeFrame && harness.run().playerAlive(); ++frame)
                harness.RunFrames();
            if (harness.completed())
                return std::nullopt;
            if (!harness.run().playerAlive())
                return Failure{index, true};
            if (!isAt(step.from))
                return Failure{index, !step.from.carrier};

            harness.run().ProcessGesture(step.move->swipe);
            for (; frame < swipeFrame + step.duration() + Reaction && hero.Moving() &&
                   harness.run().playerAlive();
                 ++frame)
                harness.RunFrames();
            if (harness.completed())
                return std::nullopt;
            if (!harness.run().playerAlive() || !isAt(step.move->to))
                return Failure{index};
        }
        return std::nullopt;
    }

    Solution ToSolution() const {
        Solution solution;
        for (const Step& step : _steps)
            solution.swipes.push_back({step.frame, step.move->swipe});
        return solution;
    }

    GameplayType _mode;
    StageInfo _stage;
    std::vector<Step> _steps;
    std::remove_const_t<decltype(Shifts)> _shifts = Shifts;
    /// The steps before this one hold under every shift.
    int _proven = 0;
    int _retreats = 0;
};

} // namespace

Timing FindTiming(GameplayType mode, const StageInfo& stage, const Maze& maze, const Route& route) {
    return TimingSearch(mode, stage, maze, route).Run();
}

} // namespace quillrun
