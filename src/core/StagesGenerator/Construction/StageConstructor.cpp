/*
 * Places grids one after another and decides when each is built. AddTiles fixes a grid's offset
 * and moves _newTilesOffset up by its height, then either builds at once or queues the section for
 * AddTilesRoutine. Both ways run a SectionBuilder through its passes in order. Initialize has to
 * come first, as it sets the mode and the starting offset.
 */
#include "core/StagesGenerator/Construction/StageConstructor.h"

#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Walls/WallController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/Construction/SectionBuilder.h"

namespace quillrun {

namespace {

/// Puts the middle column of a section at x = 0, and three empty halls under the hero.
constexpr Vec2 EndlessOrigin{-0.72f, -2.88f};
/// Sections that start below this height are built within one frame.
constexpr float SpreadFromHeight = 2;
/// So are those that are about to come into view.
constexpr float ViewHeight = 1.8f;
constexpr float BrickRevealSeconds = 0.03f;

} // namespace

StageConstructor::StageConstructor(GameplayController& run) : _run(run) {}

void StageConstructor::Initialize(GameplayType type) {
    _endlessMode = type == GameplayType::Arcade || type == GameplayType::Boss;
    _newTilesOffset = _endlessMode ? EndlessOrigin : Vec2{};
}

void StageConstructor::AddTiles(const SectionSettings& settings, bool instant) {
    const auto start = std::ranges::find_if(settings.tiles, [](LevelTileType tile) {
        return tile == LevelTileType::Enter || tile == LevelTileType::ColorTile;
    });
    if (!_endlessMode && start != settings.tiles.end()) {
        const int cell = static_cast<int>(start - settings.tiles.begin());
        // Puts the start cell at the origin. Cell 23 in a grid 10 wide is column 3, row 2, so the
        // grid moves 3 tiles left and 2 down.
        _newTilesOffset = Vec2i{-(cell % settings.width), -(cell / settings.width)}.ToVec2() * TileSize;
    }

    const Vec2 offset = _newTilesOffset;
    _stageSize = Vec2i{settings.width, settings.height}.ToVec2() * TileSize;
    // Offsets are tile centres, so the middle of 10 columns is 4.5 tiles from the first, not 5.
    _stageCenter = offset + (_stageSize - Vec2{TileSize, TileSize}) / 2;
    _newTilesOffset.y += _stageSize.y;

    if (_endlessMode && !instant) {
        _sectionsToAdd.push_back({settings, offset});
        // A section stays in the queue until it is built, so a size above one means that the
        // routine has already been started.
        if (_sectionsToAdd.size() == 1)
            Run(AddTilesRoutine());
        return;
    }
    SectionBuilder builder(*this, settings, offset, false);
    for (int pass = 0; pass < SectionBuilder::PassCount; ++pass)
        builder.RunPass(pass);
}

Routine StageConstructor::AddTilesRoutine() {
    for (; !_sectionsToAdd.empty(); _sectionsToAdd.pop_front()) {
        const Vec2 offset = _sectionsToAdd.front().offset;
        SectionBuilder builder(*this, _sectionsToAdd.front().settings, offset, true);
        for (int pass = 0; pass < SectionBuilder::PassCount; ++pass) {
            // Asked before each pass, so a section that the hero nears halfway through is finished
            // without further waits.
            if (IsFarAhead(offset))
                co_await EndOfFrame();
            builder.RunPass(pass);
        }
    }
}

bool StageConstructor::IsFarAhead(Vec2 offset) const {
    return offset.y > SpreadFromHeight && offset.y - _run->playerController().position().y > ViewHeight;
}

void StageConstructor::AddExtraBricks(Vec2 fromPosition, int count, int wallsIndex) {
    std::vector<Ref<WallController>> bricks;
    for (int i = 0; i < count; ++i) {
        WallController& brick =
            WallPrefab(wallsIndex)
                .Place(node(), fromPosition + Direction::Right * (TileSize * static_cast<float>(i)));
        brick.setNeighbours({});
        brick.Reset();
        brick.setVisible(false);
        bricks.push_back(brick);
    }
    Run(ShowExtraBricks(std::move(bricks)));
}

// Takes the list by value, because it must outlive the caller while the routine waits.
Routine StageConstructor::ShowExtraBricks(std::vector<Ref<WallController>> bricks) {
    const int count = static_cast<int>(bricks.size());
    // Works outwards from the middle. Five bricks appear as 2, then 1 and 3, then 0 and 4; four
    // appear as 1 and 2, then 0 and 3.
    for (int right = count / 2; right < count; ++right) {
        const int left = count - 1 - right;
        Effects::CreateBrick.Spawn(bricks[right]->node());
        if (left != right)
            Effects::CreateBrick.Spawn(bricks[left]->node());
        co_await Seconds(BrickRevealSeconds);
        bricks[left]->setVisible(true);
        bricks[right]->setVisible(true);
    }
}

} // namespace quillrun
