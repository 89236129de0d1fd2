/*
 * Gives the starting stock of hazards, mechanisms, monkeys and wall snakes, along with the effects
 * that belong to them. GameObjectsPool::Initialize preloads each entry, and the same counts are
 * what TrimToStock later cuts back to.
 */
#include "core/GameObjectsPool/GameObjectsPoolSettings.h"

#include "core/GameObjects/Effects/SpriteEffect.h"
#include "core/GameObjects/Hazards/BatController.h"
#include "core/GameObjects/Hazards/BulletController.h"
#include "core/GameObjects/Hazards/CannonController.h"
#include "core/GameObjects/Hazards/FishController.h"
#include "core/GameObjects/Hazards/MSpikesController.h"
#include "core/GameObjects/Hazards/RockController.h"
#include "core/GameObjects/Hazards/TeethController.h"
#include "core/GameObjects/Mechanisms/PlatformBrickController.h"
#include "core/GameObjects/Mechanisms/PlatformController.h"
#include "core/GameObjects/Mechanisms/PortalController.h"
#include "core/GameObjects/Mechanisms/TrampolineController.h"
#include "core/GameObjects/Mechanisms/WallSwitchController.h"
#include "core/GameObjects/Mechanisms/WallSwitcherController.h"
#include "core/GameObjects/Monkeys/MonkeyController.h"
#include "core/GameObjects/Monkeys/TriggerMonkey.h"
#include "core/GameObjects/WallSnakes/SnakeController.h"
#include "core/GameObjects/WallSnakes/SnakePartController.h"
#include "core/GameObjects/WallSnakes/TriggerSnake.h"

namespace quillrun {

std::vector<GameObjectsPoolSettings::Stock> GameObjectsPoolSettings::ObstacleStock() {
    // The counts are a starting point and not a limit: a snake part can hold rubble at both edges,
    // so 25 parts could ask for 50 effects, and those beyond the 20 are built on demand. Raising a
    // count costs building time at start-up and memory for the whole game, since trimming keeps
    // that many.
    return {{MSpikesPrefab, 50},       {BatPrefab, 20},           {CannonPrefab, 20},
            {FishPrefab, 20},          {TeethPrefab, 10},         {PortalPrefab, 30},
            {TrampolinePrefab, 20},    {PlatformPrefab, 10},      {PlatformBrickPrefab, 30},
            {RockPrefab, 3},           {MonkeyPrefab, 3},         {SnakePrefab, 2},
            {SnakePartPrefab, 25},     {WallSwitcherPrefab, 2},   {WallSwitchOnPrefab, 15},
            {WallSwitchOffPrefab, 15}, {TriggerMonkeyPrefab, 10}, {TriggerSnakePrefab, 6},
            {BulletBangEffect, 10},    {CannonAttackEffect, 10},  {WallDamageEffect, 20}};
}

} // namespace quillrun
