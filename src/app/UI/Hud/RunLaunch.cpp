/*
 * Collects what a run needs from the player's data and the events, and starts the mode that
 * belongs to a state. RunParametersFor builds the parameters, walls included, without starting
 * anything. LaunchRun picks a launcher, which writes the run into the shared saved record,
 * notifies whatever follows that mode, and ends by calling the matching Play method. Both look up
 * the active stage for themselves, so the stage must not change between the two calls, or the
 * walls would belong to another stage than the run.
 */
#include "app/UI/Hud/RunLaunch.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataManager.h"
#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventGems/EventGems.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/Events/EventWord/EventWord.h"
#include "app/Missions/MissionsManager.h"
#include "app/Saves/SavesManager.h"
#include "core/Constants/GameplayConstants.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"

#include <fmt/format.h>

namespace quillrun {

namespace {

constexpr int StagesPerWallColor = 5;
constexpr int StagesPerWallType = 10;
constexpr int WholePicture = -1;

// The defaults, clear colors and index 0, are what a state without walls of its own receives.
struct Walls {
    ColorPair colors{Color::Clear(), Color::Clear()};
    int index = 0;
};

/// Both numbers wrap round.
Walls StockWalls(int colorsIndex, int wallIndex) {
    // With 6 color pairs, number 8 gives pair 2. Numbers must not be negative, since the remainder
    // would be negative too, and both counts must be above zero.
    const GameplayConstants& constants = GameplayConstants::Instance();
    return {constants.wallColors.at(colorsIndex % constants.wallColorsCount()),
            wallIndex % constants.wallTypesCount};
}

/// A series that is already won is played on at its last stage.
LevelDataEventColor ColorLevel() {
    // The argument of value_or is evaluated in either case, so finishedLevelData() is called even
    // while a stage is active.
    return EventColor::activeStageData().value_or(EventColor::finishedLevelData());
}

// Follows the same rule as ColorLevel: without an active stage, the completed one is used.
LevelDataEventGems GemsLevel() {
    return EventGems::activeStageData().value_or(EventGems::completedStageData());
}

Walls WallsFor(GameState state) {
    switch (state) {
    case GameState::Story: {
        const int stage = DataManager::Instance().activeStoryStage();
        // Integer division keeps the look for a run of stages: stage 12 gives colors 12 / 5 = 2
        // and type 12 / 10 = 1, before wrapping.
        return StockWalls(stage / StagesPerWallColor, stage / StagesPerWallType);
    }
    case GameState::Color: {
        const LevelDataEventColor level = ColorLevel();
        const auto colors = EventColor::ColorsForLevel(level);
        // The level brings its own colors and wall index, which bypass StockWalls and so are not
        // wrapped.
        return {{colors.walls1, colors.walls2}, level.wallsIndex};
    }
    case GameState::Arcade: return StockWalls(0, 0);
    // One number drives both choices, yet they wrap apart: with 6 color pairs and 4 types, number
    // 9 gives pair 3 and type 1.
    case GameState::Snake: return StockWalls(EventSnake::eventIndex(), EventSnake::eventIndex());
    case GameState::Gems: return StockWalls(GemsLevel().colorsIndex, GemsLevel().wallsIndex);
    case GameState::Boss: return StockWalls(EventBoss::attemptsAll(), EventBoss::attemptsAll());
    case GameState::Lava: return StockWalls(EventLava::stagesPlayed(), EventLava::stagesPlayed());
    default: return {};
    }
}

void NameRun(GameplayType type, int stageIndex, std::string levelName) {
    // This is a reference to the saved record, so the writes take effect at once. Just these three
    // fields change; the others, such as startNumber, keep what they held.
    GameplayData& record = SavesManager::gameplayData();
    record.gameplay = type;
    record.stageIndex = stageIndex;
    record.levelName = std::move(levelName);
}

/// Also once the league's time is over, since its skulls are credited until it is completed.
void StartScullsGame() {
    // Story and Arcade runs are the ones that call this, and it does nothing until the event has
    // started.
    if (EventSculls::started())
        EventSculls::StartGame();
}

void LaunchStory(GameplayController& run) {
    const int stage = DataManager::Instance().activeStoryStage();
    // The name counts from one and the index from zero: stage 0 is recorded as index 0 with the
    // name "1_Story".
    NameRun(GameplayType::Story, stage, fmt::format("{}_Story", stage + 1));
    StartScullsGame();
    run.PlayStory(StagesLoader::Instance().StageInfo(stage));
}

void LaunchArcade(GameplayController& run) {
    DataManager& data = DataManager::Instance();
    // The number is recorded before it is raised: with 4 active, this run is saved as 4 and the
    // next will be 5. It rises at launch, so a run that is abandoned uses up its number too.
    NameRun(GameplayType::Arcade, data.activeArcadeStage(), {});
    data.setActiveArcadeStage(data.activeArcadeStage() + 1);
    EventSeason::IncrementMissionValue(EventSeason::MissionId::PlayArcade, 1);
    AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::PlayArcade, 1);
    MissionsManager::Instance().IncrementMissionProgress(MissionType::PlayArcade, 1);
    StartScullsGame();
    run.PlayArcade(data.prevDistance());
}

void LaunchColor(GameplayController& run) {
    const LevelDataEventColor level = ColorLevel();
    // The name joins the stage, counted from one, and the seed: stageIndex 2 with seed 77 gives
    // "3_77". The recorded index is level.index, which is a separate field.
    NameRun(GameplayType::Color, level.index, fmt::format("{}_{}", level.stageIndex + 1, level.randomSeed));
    const auto colors = EventColor::ColorsForLevel(level);
    run.PlayColor(EventColor::StageInfoForLevel(level), EventColor::ImageSpriteForLevel(level),
                  {colors.imageBg, colors.imageFg}, WholePicture, false);
}

void LaunchSnake(GameplayController& run) {
    const StagesLoader& stages = StagesLoader::Instance();
    // Events beyond the list start it again: event 7 with 5 stages plays stage 2, named "3_Snake".
    // The lower bound of 1 avoids a remainder by zero when the list is empty.
    const int stage =
        EventSnake::eventIndex() % std::max(stages.EventStagesCount(StagesLoader::SnakeList), 1);
    NameRun(GameplayType::Snake, stage, fmt::format("{}_Snake", stage + 1));
    // This launcher alone sets the start number, taking it from the event's count of played games.
    SavesManager::gameplayData().startNumber = EventSnake::playedGames();
    run.PlaySnake(stages.EventStageInfo(StagesLoader::SnakeList, stage),
                  EventSnake::eventIndex() % EventSnakeSettings::Instance().foodCount());
}

void LaunchGems(GameplayController& run) {
    const LevelDataEventGems level = GemsLevel();
    NameRun(GameplayType::Gems, level.index, fmt::format("{}_Gems", level.stageIndex + 1));
    run.PlayGems(EventGems::StageInfoForLevel(level));
}

void LaunchBoss(GameplayController& run) {
    SavesManager::gameplayData().gameplay = GameplayType::Boss;
    run.PlayBoss(EventBoss::bossIndex(), EventBoss::damage(), EventBossSettings::Instance().bossHealth);
}

void LaunchLava(GameplayController& run) {
    // Read before StartLavaStage, so the record and the run get the same stage even if starting
    // the event moves it on.
    const int stage = EventLava::activeStage();
    SavesManager::gameplayData().gameplay = GameplayType::Lava;
    SavesManager::gameplayData().stageIndex = stage;
    EventLava::StartLavaStage();
    run.PlayLava(StagesLoader::Instance().StageInfo(stage));
}

} // namespace

GameplayParameters RunParametersFor(GameState state, IGameplayEventsHandler& host) {
    DataManager& data = DataManager::Instance();
    const Walls walls = WallsFor(state);
    // Held in a local, because begin() and end() below must come from the same vector.
    const std::vector<char16_t> letters = EventWord::freeLetters();
    // The host is passed as a pointer, so it must outlive the use of these parameters. Bombs get a
    // chance in Boss runs and 0 elsewhere.
    GameplayParameters parameters{.eventsHandler = &host,
                                  .soundController = &SoundController::Instance(),
                                  .hapticController = &HapticController::Instance(),
                                  .maskId = data.activeMaskId(),
                                  .maskFeatures = data.MaskFeatures(data.activeMaskId()),
                                  .colors = {walls.colors.first, walls.colors.second, Color::Black()},
                                  .wallIndex = walls.index,
                                  .scullsChance = data.scullsChance(),
                                  .flagsChance = data.flagChance(),
                                  .bombChance = state == GameState::Boss ? data.bombChance() : 0,
                                  .diceChance = data.diceChance(),
                                  .letterChance = data.letterChance(),
                                  .letters = {letters.begin(), letters.end()}};
    // A slot's index is the numeric value of its PowerupType, so the array and the enum must keep
    // the same order.
    for (std::size_t type = 0; type < parameters.powerupLevels.size(); ++type)
        parameters.powerupLevels[type] = data.PowerupLevel(static_cast<PowerupType>(type));
    return parameters;
}

void LaunchRun(GameState state, GameplayController& run) {
    // A state without a launcher returns quietly: nothing is recorded and no run starts.
    switch (state) {
    case GameState::Story: return LaunchStory(run);
    case GameState::Arcade: return LaunchArcade(run);
    case GameState::Color: return LaunchColor(run);
    case GameState::Snake: return LaunchSnake(run);
    case GameState::Gems: return LaunchGems(run);
    case GameState::Boss: return LaunchBoss(run);
    case GameState::Lava: return LaunchLava(run);
    default: return;
    }
}

} // namespace quillrun
