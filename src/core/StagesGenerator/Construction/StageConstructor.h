#pragma once

#include "core/Gameplay/GameplayType.h"
#include "core/Powerups/PowerupType.h"
#include "core/StagesGenerator/Construction/CoinRule.h"
#include "core/StagesGenerator/Construction/SectionSettings.h"
#include "engine/Scene/Component.h"

#include <deque>

namespace quillrun {

class GameplayController;
class GemController;
class WallController;

/// Turns grids into level objects under its node: a whole stage at once, or the sections of an endless run
/// one above the other. Places are those of tile centres, and its node lies at the run's origin.
class StageConstructor final : public Component {
public:
    explicit StageConstructor(GameplayController& run);

    void Initialize(GameplayType type);
    /// In an endless run a section that is not `instant` is queued, and built over several frames.
    void AddTiles(const SectionSettings& settings, bool instant);
    /// A row of walls that is solid at once and comes into view from its middle.
    void AddExtraBricks(Vec2 fromPosition, int count, int wallsIndex);

    /// Where the lower left cell of the next grid will lie.
    Vec2 sectionOffset() const { return _newTilesOffset; }
    void setSectionOffset(Vec2 offset) { _newTilesOffset = offset; }
    /// Of the grid added last.
    Vec2 stageCenter() const { return _stageCenter; }
    Vec2 stageSize() const { return _stageSize; }

    /// The powerup that the next grid with a coin cell is to hold; Undefined once it is placed.
    PowerupType addPowerup() const { return _addPowerup; }
    void setAddPowerup(PowerupType powerup) { _addPowerup = powerup; }

    int dotsCount() const { return _dotsCount; }
    int colorTileCount() const { return _colorTileCount; }
    const std::vector<Ref<GemController>>& gemsGood() const { return _gemsGood; }
    const std::vector<Ref<GemController>>& gemsBad() const { return _gemsBad; }
    /// Where snake food may appear.
    const std::vector<Vec2>& snakeFoodPositions() const { return _snakeFoodPositions; }

private:
    friend class SectionBuilder;

    struct QueuedSection {
        SectionSettings settings;
        Vec2 offset;
    };

    Routine AddTilesRoutine();
    bool IsFarAhead(Vec2 offset) const;
    Routine ShowExtraBricks(std::vector<Ref<WallController>> bricks);

    Ref<GameplayController> _run;
    bool _endlessMode = false;
    Vec2 _newTilesOffset;
    Vec2 _stageCenter;
    Vec2 _stageSize;
    std::deque<QueuedSection> _sectionsToAdd;

    CoinRule _coinRule;
    PowerupType _addPowerup = PowerupType::Undefined;
    int _dotsCount = 0;
    int _colorTileCount = 0;
    std::vector<Ref<GemController>> _gemsGood;
    std::vector<Ref<GemController>> _gemsBad;
    std::vector<Vec2> _snakeFoodPositions;
};

} // namespace quillrun
