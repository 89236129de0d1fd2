#include "core/Gameplay/GameplayController.h"

namespace quillrun {

void GameplayController::PlayArcade(int) {}

void GameplayController::PlaySnake(const StageInfo&, int) {}

void GameplayController::PlayBoss(int, int, int) {}

} // namespace quillrun
