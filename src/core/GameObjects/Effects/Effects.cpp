/*
 * Defines the shared sprite effects as prefabs, each from a name and a look that states just what
 * differs from the defaults of EffectLook. They are built during static initialization, so the
 * initializers of globals in other source files can't count on their being ready.
 */
#include "core/GameObjects/Effects/Effects.h"

namespace quillrun {

namespace {

Prefab<SpriteEffect> Define(const std::string& name, EffectLook look = {}) {
    // The name serves twice: "dot-pick" also gives the picture "run/effects/dot-pick". A picture
    // set in the look is overwritten.
    look.picture = "run/effects/" + name;
    return SpriteEffect::Define(name, std::move(look));
}

} // namespace

namespace Effects {

// These constants can be linked from other source files only because the header declares them
// extern; a namespace-scope const is otherwise local to its file.
const Prefab<SpriteEffect> DotPick = Define("dot-pick");
const Prefab<SpriteEffect> CoinPick =
    Define("coin-pick", {.particle = "run/particles/speck", .particleCount = 6});
const Prefab<SpriteEffect> StarPick =
    Define("star-pick", {.particle = "run/particles/spark", .particleCount = 12, .particleSpeed = 1.4f});
const Prefab<SpriteEffect> PowerupPick =
    Define("powerup-pick", {.particle = "run/particles/spark", .particleCount = 10, .particleSpeed = 1.4f});
const Prefab<SpriteEffect> PowerupGlow =
    Define("powerup-glow", {.animationRate = 10, .layer = SortingLayer::Mechanism});
const Prefab<SpriteEffect> GemGlow =
    Define("gem-glow", {.animationRate = 10, .looped = true, .randomize = true});
const Prefab<SpriteEffect> IceDestroy =
    Define("ice-destroy", {.particle = "run/particles/shard", .particleCount = 6, .particleSpeed = 1.1f});
// Goes past the local Define, so no picture is derived from the name and the look sets particles
// alone.
const Prefab<SpriteEffect> TileScratch =
    SpriteEffect::Define("tile-scratch", {.particle = "run/particles/chip", .particleCount = 6});
const Prefab<SpriteEffect> CreateBrick = Define("create-brick");
const Prefab<SpriteEffect> Destroy =
    Define("destroy", {.particle = "run/particles/chip", .particleCount = 12, .particleSpeed = 1.2f});
const Prefab<SpriteEffect> Breach = Define("breach", {.looped = true});

const Prefab<SpriteEffect> PlayerJump = Define("player-jump", {.animationRate = 30});
const Prefab<SpriteEffect> PlayerLanding =
    Define("player-landing", {.particle = "run/particles/speck", .particleCount = 8, .particleSpeed = 0.6f});
const Prefab<SpriteEffect> PlayerDeath = Define("player-death", {.layer = SortingLayer::Hud});
const Prefab<SpriteEffect> PlayerSave = Define("player-save");
const Prefab<SpriteEffect> PortalEnter = Define("portal-enter");
const Prefab<SpriteEffect> Shield = Define("shield", {.looped = true});

} // namespace Effects

} // namespace quillrun
