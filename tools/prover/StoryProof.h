#pragma once

#include "core/Gameplay/GameplayType.h"
#include "tools/prover/GridRules.h"
#include "tools/prover/Route.h"
#include "tools/solutions/Solution.h"

namespace quillrun {

/// A story stage as one mode plays it: in a story run, or mirrored and without stars in the lava tower. The
/// stage's index decides which rules it falls under. Making one checks all that needs no engine.
class StoryProof {
public:
    /// The lava tower draws its floors from this index on.
    static constexpr int FirstTowerIndex = 101;

    /// Story, and for a stage of the tower Lava too.
    static std::vector<GameplayType> ModesOf(int stageIndex);

    StoryProof(const StageInfo& stage, GameplayType mode);

    const Faults& faults() const { return _faults; }
    const Route& route() const { return _route; }

    /// Searches for swipes that pass Verify. Nothing, and a fault more, when there are none.
    std::optional<Solution> Solve();
    /// Plays a solution in the real run, and adds a fault if it cannot be relied on.
    void Verify(const Solution& solution);

private:
    void CheckTiles();
    void CheckStart(Vec2i enter);
    void CheckRoute();
    void CheckFirstLesson(const StopGraph& graph);
    void CheckSecondLesson(const StopGraph& graph);
    void Require(bool holds, std::string fault);

    StageInfo _stage;
    GameplayType _mode;
    Maze _maze;
    Route _route;
    Faults _faults;
};

} // namespace quillrun
