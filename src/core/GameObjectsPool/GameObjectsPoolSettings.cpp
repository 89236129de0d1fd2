/*
 * Gives the starting stock of what fills a maze: pickups, exits, tiles, common effects and walls.
 * Most entries stand in one table, while the powerups and wall sets are added in loops because
 * their prefabs are looked up by type or index. GameObjectsPool::Initialize preloads the result.
 */
#include "core/GameObjectsPool/GameObjectsPoolSettings.h"

#include "core/GameObjects/Pickups/CloseBrickController.h"
#include "core/GameObjects/Pickups/CoinController.h"
#include "core/GameObjects/Pickups/ColorTileController.h"
#include "core/GameObjects/Pickups/DotController.h"
#include "core/GameObjects/Pickups/ExitController.h"
#include "core/GameObjects/Pickups/GemController.h"
#include "core/GameObjects/Pickups/LetterController.h"
#include "core/GameObjects/Pickups/PowerupController.h"
#include "core/GameObjects/Pickups/StarController.h"
#include "core/GameObjects/Player/PlayerTrailController.h"
#include "core/GameObjects/Scenery/WindParticleController.h"
#include "core/GameObjects/Walls/WallController.h"

namespace quillrun {

std::vector<GameObjectsPoolSettings::Stock> GameObjectsPoolSettings::MazeStock() {
    // If a prefab is listed twice, here or in another stock, the pool keeps the larger count and
    // does not add them up.
    std::vector<Stock> stock = {{SpikesPrefab, 50},        {ExitPrefab, 1},
                                {StarPrefab, 3},           {CoinPrefab, 100},
                                {DotPrefab, 200},          {ScullPrefab, 20},
                                {FlagPrefab, 20},          {DicePrefab, 5},
                                {PickPrefab, 5},           {LetterPrefab, 3},
                                {IcePrefab, 20},           {CloseBrickPrefab, 2},
                                {BonusDoorPrefab, 2},      {ZoneExitPrefab, 2},
                                {ColorTilePrefab, 200},    {GemGoodPrefab, 5},
                                {GemBadPrefab, 5},         {PlayerTrailPrefab, 5},
                                {WindParticlePrefab, 40},  {Effects::CoinPick, 30},
                                {Effects::DotPick, 30},    {Effects::StarPick, 10},
                                {Effects::IceDestroy, 20}, {Effects::PowerupGlow, 10},
                                {Effects::PowerupPick, 5}, {Effects::PlayerDeath, 2},
                                {Effects::PlayerJump, 5},  {Effects::PlayerLanding, 5},
                                {Effects::PlayerSave, 2},  {Effects::PortalEnter, 10},
                                {Effects::Shield, 2},      {Effects::Breach, 20}};
    // Each type has a prefab of its own, so this adds 4 kinds and 8 objects. A new type has to be
    // named here to be preloaded.
    for (const PowerupType powerup :
         {PowerupType::CoinAddict, PowerupType::ScoreBooster, PowerupType::Magnet, PowerupType::Freeze})
        stock.push_back({PowerupPrefab(powerup), 2});
    // Runs from -1 to 5, where -1 gives the bonus walls: 7 kinds of 200, or 1400 walls. A set
    // added by raising WallSetCount is stocked without a change here.
    for (int set = BonusWallSet; set < WallSetCount; ++set)
        stock.push_back({WallPrefab(set), 200});
    return stock;
}

} // namespace quillrun
