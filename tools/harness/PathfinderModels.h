#pragma once

#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/Constants/Tiles.h"
#include "engine/Math/Scalar.h"
#include "tools/harness/Pathfinder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quillrun {

class LavaController;
class PlayerController;

} // namespace quillrun

/// What the source files of the pathfinding player share: the constants and the models that more than one of
/// them uses. Each model's own constants and helpers stay in its file.
namespace quillrun::pathfinding {

using Mover = Pathfinder::Mover;

inline constexpr std::array Swipes{Gesture::SwipeUp, Gesture::SwipeLeft, Gesture::SwipeRight,
                                   Gesture::SwipeDown};
/// What stops a dash.
inline constexpr LayerMask DashStoppers = Layers(PhysicsLayer::Walls, PhysicsLayer::Platforms);
/// In tiles: no stage is wider, and a section is far shorter.
inline constexpr float LongestDash = 60;
/// How many landings the player weighs at most, and how many positions of a gems board.
inline constexpr std::size_t MostLandings = 1000;
/// How near a moving hazard may come to the hero, in tiles, and for how long after a landing the player
/// makes sure that none comes there, in seconds.
inline constexpr float MoverReach = 0.8f;
inline constexpr float StandTime = 0.5f;
/// How soon the hero dashes on from a place where it must not stay, in seconds.
inline constexpr float HurryTime = 0.1f;
/// How near a rock comes to the hero before it strikes, in world units, with a margin.
inline constexpr float RockReach = 0.11f;
/// A rock this far above the hero is gone from sight for good, in world units.
inline constexpr float RockLost = 1.6f;
/// A rock that falls on a landing must come no sooner than this after the hero gets there, in seconds.
inline constexpr float RockStandTime = 0.7f;

inline constexpr std::string_view Hazards[] = {
    Tags::Lava,  Tags::Spikes, Tags::PoppedSpikes, Tags::FishSpikes, Tags::Bat,       Tags::Bullet,
    Tags::Teeth, Tags::Rock,   Tags::WallSnake,    Tags::SnakeHead,  Tags::SnakeTail, Tags::LightBall};

inline bool IsOneOf(std::string_view tag, std::span<const std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

bool IsPartOf(const Node& node, const Node& whole);

inline Vec2i CellOf(Vec2 place) {
    return {RoundToInt(place.x / TileSize), RoundToInt(place.y / TileSize)};
}

/// The hero dashes far in a frame, so its way is weighed a quarter of a tile at a time.
inline float StepFor(float speed) {
    return speed > 0 ? std::min(1.0f / 60, TileSize / 4 / speed) : 1.0f / 60;
}

/// A straight stretch of a dash, from where the hero sets out to where it stops, or meets a portal or a
/// trampoline that sends it on.
struct Leg {
    Vec2 from;
    Vec2 to;
};

/// What one dash from a place would come to, as far as the world shows it now.
struct Dash {
    Vec2 landing;
    /// The way there: one leg, and one more for each portal or trampoline that it passes.
    std::vector<Leg> legs;
    int pickups = 0;
    bool deadly = false;
    bool exit = false;
    /// It stops where spikes are about to pop out.
    bool trap = false;
    /// The fishes that it comes near, and whether the spikes of any of them are out now.
    std::vector<Vec2> fishes;
    bool spikesOut = false;
    /// It goes on beyond where the player can foresee: through a lever or a timer wall, which change the
    /// maze, out of the stage, or round portals and trampolines for ever.
    bool unforeseen = false;
};

/// Where a dash from `from` this way would take the hero, and what it meets on the way.
Dash Foresee(const Node& hero, Vec2 from, Vec2 direction);

/// Whether `meets` finds the hero in harm's way on some leg of a dash that it sets out on after `start`
/// seconds at this speed, and at whose end it stands a while: it is asked of each leg, with the time that
/// the hero sets out on it and how long it stays at its end.
template <typename Meets>
bool OnTheWay(const Dash& dash, float start, float speed, float stand, const Meets& meets) {
    for (const Leg& leg : dash.legs) {
        if (meets(leg.from, leg.to, start, &leg == &dash.legs.back() ? stand : 0))
            return true;
        start += speed > 0 ? (leg.to - leg.from).length() / speed : 0;
    }
    return false;
}

/// How long the dash takes at this speed.
float TravelOf(const Dash& dash, float speed);

/// Where the hero is after this many seconds on its way along these legs at this speed; at the end it stays.
Vec2 PlaceAlong(std::span<const Leg> legs, float speed, float time);

/// Where a mover will be after this many seconds, if it is still there. At a wall a bullet bursts, a bat
/// turns back and goes to and fro between that wall and the one behind it, and anything else stops.
std::optional<Vec2> PlaceOf(const Mover& mover, float time);

/// Whether a mover comes within reach of the hero, who is at `from` after `start` seconds and then goes
/// straight to `to` at this speed, and stands there a while.
bool Meets(const Mover& mover, Vec2 from, Vec2 to, float start, float speed, float stand = StandTime);

/// What falls through the maze, ever faster, or will: a boss's drop, or a monkey's rock while the player does
/// not yet know how fast rocks fall.
struct Drop {
    Vec2 at;
    bool falling;
};

/// Whether a dash from `from` to `to` comes under a drop: it ends in the column under one, runs along that
/// column towards it, or crosses the column when a falling one is near above; the hero may leave from under
/// one while it is not yet upon it.
bool UnderADrop(std::span<const Drop> drops, Vec2 from, Vec2 to);

/// The boss's drops that the hero keeps out from under: those that fall, and those that wait, when the boss
/// is about to let them go.
std::vector<Drop> DropsToMind(std::span<const BossController* const> bosses,
                              std::span<const BossShotController* const> shots, const Pathfinder::Beat& beat);

/// Whether the hero, at `from` after `start` seconds and then going to `to` at this speed and standing there
/// a while, is ever near the fish at `fish` while the fishes' spikes are out. They come out on a common beat,
/// and stay out for a while; the player learns the beat by watching them.
bool MeetsSpikes(Vec2 fish, Vec2 from, Vec2 to, float start, float speed, const Pathfinder::Beat& beat,
                 float stand = StandTime);

/// Whether the hero, who must flee the lava by this dash, which the fishes' spikes bar now, may wait where it
/// stands until they have gone in: it knows when they do, it is clear of them here, and the lava leaves it
/// the time to wait and then go.
bool WaitForSpikes(const Dash& dash, Vec2 here, float speed, const Pathfinder::Beat& beat,
                   const LavaController& lava);

/// Whether a monkey's rock strikes the hero, who is at `from` after `start` seconds, then goes straight to
/// `to` at this speed and stands there a while; the hero must have time to leave before one that falls on
/// its landing comes. A rock vanishes once it is far above the hero, so a dash down its column can outrun
/// it, and one that has vanished comes no more. Until the player knows how rocks speed up, it keeps out from
/// under any that falls.
bool RockInTheWay(std::span<const Pathfinder::Rock> rocks, float gravity, Vec2 from, Vec2 to, float start,
                  float speed, float stand = RockStandTime);

/// Whether a monkey's rock strikes the hero on some leg of a dash that it sets out on after `start` seconds
/// at this speed, and at whose end it stands a while. A monkey lets go from above where the hero is at that
/// moment, which may be on an earlier leg of the dash than the one where the rock comes down.
bool RockOnTheWay(std::span<const Pathfinder::Rock> rocks, float gravity, const Dash& dash, float start,
                  float speed, float stand);

/// Up the shaft of a pipe zone the hero runs on by itself, and a swipe takes it across to the other lane,
/// while it still runs up. It keeps its lane until a hazard or a wall comes near in it, and then crosses to
/// a lane that is clearer, so long as nothing stands in the way across.
Gesture SteerRun(const PlayerController& hero, float dashSpeed, float runSpeed);

/// The free way that brings the snake's head nearest to the food; the freest one when none comes nearer.
Gesture SteerSnake(const Node& head);

/// The first swipe of the fewest that gather every good gem on the board around the hero, or of those that
/// gather the most; None when no swipe gathers any.
Gesture SolveGems(const PlayerController& hero);

} // namespace quillrun::pathfinding
