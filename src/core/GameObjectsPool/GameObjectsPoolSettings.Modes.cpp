/*
 * Gives the starting stock for boss fights and free-moving snakes, which
 * GameObjectsPool::Initialize preloads.
 */
#include "core/GameObjectsPool/GameObjectsPoolSettings.h"

#include "core/GameObjects/Bosses/BombController.h"
#include "core/GameObjects/Bosses/BossShotBarrel.h"
#include "core/GameObjects/Snakes/SnakeFoodController.h"
#include "core/GameObjects/Snakes/SnakeHeadController.h"
#include "core/GameObjects/Snakes/SnakeTailController.h"
#include "core/GameObjects/Snakes/SnakeTrigger.h"

namespace quillrun {

// An entry holds a reference to its prefab, so the prefab must outlive the list. The player's
// snake tail is a kind of its own, with a separate count.
std::vector<GameObjectsPoolSettings::Stock> GameObjectsPoolSettings::ModeStock() {
    return {
        {BombPrefab, 20},        {BossShotPrefab, 10},  {BossShotBarrelPrefab, 10},  {SnakeHeadPrefab, 5},
        {SnakeTriggerPrefab, 5}, {SnakeTailPrefab, 80}, {PlayerSnakeTailPrefab, 20}, {SnakeFoodPrefab, 2}};
}

} // namespace quillrun
