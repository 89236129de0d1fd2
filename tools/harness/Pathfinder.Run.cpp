// The shaft of a pipe zone, up which the hero runs by itself: the player only chooses its lane.

#include "tools/harness/Pathfinder.h"

#include "core/GameObjects/Player/PlayerController.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Node.h"
#include "tools/harness/PathfinderModels.h"

#include <cmath>

namespace quillrun {

using namespace pathfinding;

namespace {

/// Up the shaft of a pipe zone: how far ahead the player looks, in world units; how near a hazard may come in
/// its lane before it changes lanes; and how much clearer the other lane must be.
constexpr float RunHorizon = 3;
constexpr float RunReaction = 1.2f;
constexpr float RunMargin = 2 * TileSize;
/// How far beyond its landing the hero's side reaches, in world units.
constexpr float SideReach = 0.75f * TileSize;

/// How far up from this point the way is clear, up to the horizon: a hazard or a wall ends it.
float ClearAhead(const Node& hero, Vec2 from) {
    for (const RayHit& hit : Physics::RaycastAll(from, Direction::Up, RunHorizon, AllLayers)) {
        if (!IsPartOf(*hit.node, hero) &&
            (IsOneOf(hit.node->tag(), Hazards) || (Layers(hit.node->layer()) & DashStoppers) != 0))
            return hit.distance;
    }
    return RunHorizon;
}

/// Whether the hero, who runs up while it dashes across, meets a hazard on the way, a tile tall as it is.
bool HitOnTheWayAcross(const Node& hero, Vec2 from, Vec2 to, float rise) {
    const float across = (to - from).length();
    const Vec2 direction = across > 0 ? (to - from) * (1 / across) : Vec2{};
    // It stops with its front against the wall beyond, where spikes may stand.
    for (float done = 0; done <= across + SideReach; done += TileSize / 4) {
        const float part = across > 0 ? std::min(1.0f, done / across) : 1;
        const Vec2 at = from + direction * done + Vec2{0, rise * part - TileHalfSize};
        for (const RayHit& hit : Physics::RaycastAll(at, Direction::Up, TileSize, AllLayers)) {
            if (!IsPartOf(*hit.node, hero) && IsOneOf(hit.node->tag(), Hazards))
                return true;
        }
    }
    return false;
}

} // namespace

namespace pathfinding {

Gesture SteerRun(const PlayerController& hero, float dashSpeed, float runSpeed) {
    const Vec2 here = hero.position();
    // Start a little below, so that a hazard level with the hero counts.
    const float stay = ClearAhead(hero.node(), here - Vec2{0, TileHalfSize});
    if (stay >= RunReaction)
        return Gesture::None;
    Gesture best = Gesture::None;
    float bestClear = stay + RunMargin;
    for (const Gesture swipe : {Gesture::SwipeLeft, Gesture::SwipeRight}) {
        const Dash dash = Foresee(hero.node(), here, DirectionOf(swipe));
        const float across = std::abs(dash.landing.x - here.x);
        if (dash.deadly || across < TileHalfSize)
            continue;
        const float rise = dashSpeed > 0 ? across / dashSpeed * runSpeed : 0;
        if (HitOnTheWayAcross(hero.node(), here, dash.landing, rise))
            continue;
        const float clear = ClearAhead(hero.node(), {dash.landing.x, here.y + rise - TileHalfSize});
        if (clear > bestClear) {
            best = swipe;
            bestClear = clear;
        }
    }
    return best;
}

} // namespace pathfinding

} // namespace quillrun
