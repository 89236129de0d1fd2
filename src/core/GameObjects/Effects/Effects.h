#pragma once

#include "core/GameObjects/Effects/SpriteEffect.h"

namespace quillrun {

/// The effects that several kinds of object share, and those of the hero: `Effects::PortalEnter.Spawn(parent,
/// place)`.
namespace Effects {

extern const Prefab<SpriteEffect> DotPick;
extern const Prefab<SpriteEffect> CoinPick;
extern const Prefab<SpriteEffect> StarPick;
extern const Prefab<SpriteEffect> PowerupPick;
extern const Prefab<SpriteEffect> PowerupGlow;
extern const Prefab<SpriteEffect> GemGlow;
extern const Prefab<SpriteEffect> IceDestroy;
extern const Prefab<SpriteEffect> TileScratch;
extern const Prefab<SpriteEffect> CreateBrick;
/// The end of a hazard. Its particles take GameplayController::destroyColors.
extern const Prefab<SpriteEffect> Destroy;
/// Where a snake breaks through a wall on the left. It loops until it is removed.
extern const Prefab<SpriteEffect> Breach;

extern const Prefab<SpriteEffect> PlayerJump;
extern const Prefab<SpriteEffect> PlayerLanding;
extern const Prefab<SpriteEffect> PlayerDeath;
extern const Prefab<SpriteEffect> PlayerSave;
extern const Prefab<SpriteEffect> PortalEnter;
extern const Prefab<SpriteEffect> Shield;

} // namespace Effects

} // namespace quillrun
