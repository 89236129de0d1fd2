/*
 * Starts the Arcade, Snake and Boss runs by adding a mode to the run's node and passing it to
 * StartGame. The mode is built before StartGame sets its `_run`, so its constructor cannot rely on
 * that pointer.
 */
#include "core/Gameplay/GameplayController.h"

#include "core/Gameplay/Modes/ArcadeMode.h"
#include "core/Gameplay/Modes/BossMode.h"
#include "core/Gameplay/Modes/SnakeMode.h"

namespace quillrun {

void GameplayController::PlayArcade(int prevDistance) {
    StartGame(GameplayType::Arcade, node().Add<ArcadeMode>(prevDistance));
}

void GameplayController::PlaySnake(const StageInfo& stageInfo, int foodIndex) {
    StartGame(GameplayType::Snake, node().Add<SnakeMode>(stageInfo, foodIndex));
}

void GameplayController::PlayBoss(int index, int bossDamage, int bossHealthFull) {
    StartGame(GameplayType::Boss, node().Add<BossMode>(index, bossDamage, bossHealthFull));
}

} // namespace quillrun
