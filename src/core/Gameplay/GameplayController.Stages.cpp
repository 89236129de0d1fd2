/*
 * Starts the runs that are played on a given stage, and builds that stage. GenerateStage lays one
 * layer over the maze, gives the tiles to the constructor and sets the lava's speed; the counts of
 * dots, colour tiles and gems are then read back from the constructor. A pair of methods fits the
 * stage into a screenshot and undoes that by scaling and moving the run's node.
 */
#include "core/Gameplay/GameplayController.h"

#include "core/Gameplay/LavaController.h"
#include "core/Gameplay/Modes/ColorMode.h"
#include "core/Gameplay/Modes/GemsMode.h"
#include "core/Gameplay/Modes/StoryMode.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"

namespace quillrun {

namespace {

/// The largest stage, in tiles, that a screenshot shows at its own size.
constexpr Vec2 ScreenshotTiles{17, 23};

/// The maze, with the tiles that a layer has laid over it.
TileArray Flatten(const StageInfo& stage, int layer) {
    // The layers follow one another in `tiles`, each with width times height cells, and layer 0 is
    // the maze. In a stage of 10 by 20, cell 5 of layer 2 is at 2 * 200 + 5 = 405.
    const int cells = stage.width * stage.height;
    std::vector<LevelTileType> tiles(cells);
    for (int cell = 0; cell < cells; ++cell) {
        const LevelTileType laid = stage.tiles[layer * cells + cell];
        tiles[cell] = laid != LevelTileType::None ? laid : stage.tiles[cell];
    }
    return tiles;
}

} // namespace

void GameplayController::PlayStory(const StageInfo& stageInfo, int layerIndex) {
    StartGame(GameplayType::Story, node().Add<StoryMode>(stageInfo, layerIndex));
}

// The stage is taken by value, so removing stars and flipping do not touch the caller's copy.
void GameplayController::PlayLava(StageInfo stageInfo) {
    stageInfo.RemoveTilesOfType(LevelTileType::Star);
    stageInfo.FlipHorizontal();
    StartGame(GameplayType::Lava, node().Add<StoryMode>(stageInfo, 0));
}

void GameplayController::PlayColor(const StageInfo& stageInfo, Sprite sprite, ColorPair colors, int index,
                                   bool flip) {
    StartGame(GameplayType::Color,
              node().Add<ColorMode>(stageInfo, ColorMode::Picture{sprite, colors, index, flip}));
}

void GameplayController::PlayGems(const StageInfo& stageInfo) {
    StartGame(GameplayType::Gems, node().Add<GemsMode>(stageInfo));
}

void GameplayController::GenerateStage(const StageInfo& stageInfo, int layerIndex) {
    // An index outside the layers falls back to 0, which lays the maze over itself and so leaves
    // it unchanged.
    const bool hasLayer = layerIndex > 0 && layerIndex < stageInfo.layersCount();
    _constructor->AddTiles({.tiles = Flatten(stageInfo, hasLayer ? layerIndex : 0),
                            .wallsIndex = _parameters.wallIndex,
                            .width = stageInfo.width,
                            .height = stageInfo.height},
                           true);
    // The stage gives its speed in hundredths, so 25 becomes 0.25. Start and top speed are the
    // same, which replaces the pair that StartGame sets before it calls the mode's Generate.
    const float lavaSpeed = stageInfo.lavaSpeed * 0.01f;
    _lava->SetSpeeds(lavaSpeed, lavaSpeed);
}

int GameplayController::dotsCount() const {
    return _constructor->dotsCount();
}

int GameplayController::colorTileCount() const {
    return _constructor->colorTileCount();
}

int GameplayController::gemsCount() const {
    return static_cast<int>(_constructor->gemsGood().size());
}

void GameplayController::PrepareStageForScreenshot() {
    if (_gameplayType == GameplayType::Arcade || _gameplayType == GameplayType::Boss || !_mode)
        return;
    const Vec2 tiles = _constructor->stageSize() / TileSize;
    // The tighter side decides, and the 1 keeps small stages from growing. A stage of 34 by 23
    // tiles gives min(0.5, 1, 1) = 0.5.
    const float scale = std::min({ScreenshotTiles.x / tiles.x, ScreenshotTiles.y / tiles.y, 1.0f});
    node().setScale(scale);
    // Scaling the node also moves the stage's centre, so the centre is scaled before it is
    // subtracted from the camera's position.
    node().setPosition(_camera.position() - _constructor->stageCenter() * scale);
}

void GameplayController::ResetStageForScreenshot() {
    node().setScale(1);
    node().setPosition({});
}

} // namespace quillrun
