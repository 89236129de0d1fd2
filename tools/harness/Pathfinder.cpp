#include "tools/harness/Pathfinder.h"

#include "core/Constants/GameplayConstants.h"
#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/Constants/Tiles.h"
#include "core/GameObjects/Bosses/BossController.h"
#include "core/GameObjects/Bosses/BossShotController.h"
#include "core/GameObjects/Hazards/CannonController.h"
#include "core/GameObjects/Hazards/FishController.h"
#include "core/GameObjects/Hazards/RockController.h"
#include "core/GameObjects/Mechanisms/PlatformBrickController.h"
#include "core/GameObjects/Mechanisms/PortalController.h"
#include "core/GameObjects/Mechanisms/TimerWallController.h"
#include "core/GameObjects/Mechanisms/TrampolineController.h"
#include "core/GameObjects/Monkeys/MonkeyController.h"
#include "core/GameObjects/Pickups/GemController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Snakes/PlayerSnakeController.h"
#include "core/GameObjects/WallSnakes/SnakePartController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/LavaController.h"
#include "core/Gameplay/Modes/GemsMode.h"
#include "engine/Math/Scalar.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quillrun {
namespace {

using Mover = Pathfinder::Mover;

constexpr std::array Swipes{Gesture::SwipeUp, Gesture::SwipeLeft, Gesture::SwipeRight, Gesture::SwipeDown};
/// What stops a dash, and what the snake must not run into.
constexpr LayerMask DashStoppers = Layers(PhysicsLayer::Walls, PhysicsLayer::Platforms);
constexpr LayerMask SnakeStoppers = Layers(PhysicsLayer::Walls, PhysicsLayer::Snakes);
/// In tiles: no stage is wider, and a section is far shorter.
constexpr float LongestDash = 60;
/// How many dashes the player thinks ahead, and how many landings it weighs at most.
constexpr int LookAhead = 7;
constexpr std::size_t MostLandings = 1000;
/// What the player makes of a landing, in pickups: an exit outweighs all else, a place not yet seen is worth
/// a few pickups, each row above the highest yet half of one, and each dash it takes to get there a fifth.
/// A tile where spikes will pop out is worth standing on only when nothing else is left.
constexpr float ExitWorth = 1000;
constexpr float NoveltyWorth = 3;
constexpr float ClimbWorth = 0.5f;
constexpr float DashCost = 0.2f;
constexpr float TrapCost = 20;
constexpr int LeverWorth = 2;
/// Rising lava: a landing fewer rows above where it will be costs this much a row.
constexpr float LavaFear = 2;
constexpr float SafeRows = 14;
/// How long the hero may wait for a mover to pass before the lava reaches it, in seconds.
constexpr float LavaPatience = 1;
/// A drop falls through walls, ever faster: the hero keeps out of the column under one, and crosses it
/// only while a falling one is still this far above, in world units.
constexpr float DropReach = TileSize;
constexpr float DropClearance = 6 * TileSize;
/// How near a rock comes to the hero before it strikes, in world units, with a margin; how long the player
/// must watch rocks fall before it knows how they speed up, in seconds.
constexpr float RockReach = 0.11f;
constexpr double RockLearning = 0.03;
/// A rock this far above the hero is gone from sight for good, in world units.
constexpr float RockLost = 1.6f;
/// A monkey lets its rock go this far below its middle, in world units; the player minds the rock that it
/// may let go within this many seconds, this many seconds apart.
constexpr float MonkeyHand = 0.05f;
constexpr float MonkeyPatience = 0.5f;
constexpr float MonkeyStep = 0.25f;
/// How far off the time that a monkey is due to let go the player may be, in seconds.
constexpr float MonkeySlack = 0.1f;
/// How long the player waits to see what a monkey does, before it has seen one let go, in seconds.
constexpr double MonkeyWait = 1;
/// How long before the boss's beat the drops that wait are minded, in seconds.
constexpr float DropWarning = 1;
/// Up the shaft of a pipe zone: how far ahead the player looks, in world units; how near a hazard may come in
/// its lane before it changes lanes; and how much clearer the other lane must be.
constexpr float RunHorizon = 3;
constexpr float RunReaction = 1.2f;
constexpr float RunMargin = 2 * TileSize;
/// How far beyond its landing the hero's side reaches, in world units.
constexpr float SideReach = 0.75f * TileSize;
/// Between two ways that come equally near the food, the snake takes the freer one.
constexpr float RoomWorth = 1e-3f;
/// How near a moving hazard may come to the hero, in tiles, and for how long after a landing the player
/// makes sure that none comes there, in seconds.
constexpr float MoverReach = 0.8f;
constexpr float StandTime = 0.5f;
/// A rock that falls on a landing must come no sooner than this after the hero gets there, in seconds.
constexpr float RockStandTime = 0.7f;
/// One that falls there sooner than this after the hero gets there leaves it no time to wait, in seconds.
constexpr float RockTrapTime = 1.5f;
/// The hero does not wait for a way on to clear where a rock strikes within this many seconds, in seconds:
/// the rock that would clear the way may be the one that falls there.
constexpr float RockThreat = 2;
/// How far ahead the player weighs a flight from a place about to be struck, in seconds.
constexpr float FleeHorizon = 1.5f;
/// How soon the hero dashes on from a place where it must not stay, in seconds.
constexpr float HurryTime = 0.1f;
/// A player that goes to and fro between places that it has stood on this often waits this long first, in
/// seconds, while the lava is this many rows below.
constexpr int PacingVisits = 3;
constexpr double PacingWait = 0.7;
constexpr float LavaWaitRows = 6;
/// How much better, in pickups, the way on must be than what the hero can do now for it to wait until that
/// way is clear.
constexpr float WaitGain = 2;
/// What a wait further on costs, in pickups.
constexpr float WaitCost = 1;
/// How long the hero waits at most for a way on that it cannot take at once, in seconds: a fishes' beat.
constexpr double StuckWait = 2;
/// How near a platform must be for the hero to be holding it, in world units.
constexpr float PlatformNear = 1.5f * TileSize;
constexpr float Foresight = 1.5f;
constexpr int LooksBeforeMoving = 3;
/// How fast the hero runs up the shaft of a pipe zone, as a person sees it.
constexpr float RunSpeed = 2;
/// How far from a cannon's centre its bullets come out, in tiles.
constexpr float MuzzleDistance = 0.9f;
/// How far off a cannon that the player has seen fire is still minded, in world units.
constexpr float GunRange = 20 * TileSize;
/// Bullets seen closer together than this come from one beat.
constexpr double MinBeatGap = 0.3;
/// How near a fish is too near, in world units, and for how long after a beat the spikes are out, with a
/// margin on either side, in seconds.
constexpr float FishReach = 0.16f + TileHalfSize;
constexpr float SpikesOut = 1.0f;
constexpr double SpikesDelay = 0.15;
/// How finely the player weighs a wait for the spikes to go in, and how long before the lava comes it must
/// be on its way, in seconds.
constexpr float SpikesStep = 1.0f / 60;
constexpr float LavaMargin = 0.3f;
/// How far off the time that a wall snake sets out along a row the player may be, in seconds.
constexpr float SnakeSlack = 0.1f;
/// A beat this late, in seconds, has not come.
constexpr double BeatSlack = 0.3;
/// While a beat is not known, a bullet is foreseen this often, in seconds, so that bullets close the way.
constexpr float UnknownBeatStep = 0.1f;
/// A gap between sightings shorter than this share of the beat that the player knew shows the true beat.
constexpr float ShorterBeat = 0.9f;
/// Two sightings further apart than this are not one beat after the other.
constexpr double LongestBeat = 5;
/// A boss's beat is slower than the others.
constexpr double LongestDropBeat = 20;
/// A mover that jumps further between two looks has been taken from the pool anew.
constexpr float LongestStep = 3 * TileSize;

constexpr std::string_view Hazards[] = {
    Tags::Lava,  Tags::Spikes, Tags::PoppedSpikes, Tags::FishSpikes, Tags::Bat,       Tags::Bullet,
    Tags::Teeth, Tags::Rock,   Tags::WallSnake,    Tags::SnakeHead,  Tags::SnakeTail, Tags::LightBall};
/// The hazards that move, and whose way the player foresees.
constexpr std::string_view Movers[] = {Tags::Bat,       Tags::Bullet,     Tags::Rock, Tags::LightBall,
                                       Tags::SnakeHead, Tags::FishSpikes, Tags::Teeth};
/// Every tag that the player heeds, in the scene that it walks each frame.
constexpr std::string_view Heeded[] = {
    Tags::Bat,       Tags::Bullet,     Tags::Rock,  Tags::LightBall,   Tags::SnakeHead,
    Tags::WallSnake, Tags::FishSpikes, Tags::Teeth, Tags::FishTrigger, Tags::PoppedSpikes};
constexpr std::string_view Pickups[] = {
    Tags::Dot,    Tags::Coin, Tags::Star,    Tags::Scull, Tags::Flag,      Tags::Dice,     Tags::Pick,
    Tags::Letter, Tags::Bomb, Tags::Powerup, Tags::Gem,   Tags::ColorTile, Tags::SnakeFood};

bool IsOneOf(std::string_view tag, std::span<const std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

/// The controllers that the player heeds.
enum class Kind { Other, Rock, Shot, Monkey, Fish, Cannon, Boss, Brick };

/// What a component is. The whole scene is walked each frame, so this is worked out once for each type.
Kind KindOf(const Component& component) {
    static std::unordered_map<std::type_index, Kind> kinds;
    const auto [known, added] = kinds.try_emplace(typeid(component), Kind::Other);
    if (added) {
        const Component* const c = &component;
        known->second = dynamic_cast<const RockController*>(c)            ? Kind::Rock
                        : dynamic_cast<const BossShotController*>(c)      ? Kind::Shot
                        : dynamic_cast<const MonkeyController*>(c)        ? Kind::Monkey
                        : dynamic_cast<const FishController*>(c)          ? Kind::Fish
                        : dynamic_cast<const CannonController*>(c)        ? Kind::Cannon
                        : dynamic_cast<const BossController*>(c)          ? Kind::Boss
                        : dynamic_cast<const PlatformBrickController*>(c) ? Kind::Brick
                                                                          : Kind::Other;
    }
    return known->second;
}

bool IsPartOf(const Node& node, const Node& whole) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (above == &whole)
            return true;
    }
    return false;
}

Vec2i CellOf(Vec2 place) {
    return {RoundToInt(place.x / TileSize), RoundToInt(place.y / TileSize)};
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

/// How far the player follows a dash round portals and trampolines.
constexpr int MostLeaps = 24;

/// Where the dash goes on from a portal, which sends the hero on the same way from its partner, or from a
/// trampoline, which turns it where it stands; nothing for a portal with no partner.
std::optional<std::pair<Vec2, Vec2>> Onwards(const Node& node, Vec2 direction) {
    if (const auto* portal = node.Get<PortalController>())
        return portal->pairedPortal()
                   ? std::optional{std::pair{portal->pairedPortal()->node().position(), direction}}
                   : std::nullopt;
    if (const auto* trampoline = node.Get<TrampolineController>())
        return std::pair{node.position(), trampoline->Deflect(direction)};
    return std::nullopt;
}

Dash Foresee(const Node& hero, Vec2 from, Vec2 direction) {
    Dash dash{from};
    std::vector<Vec2i> triggers;
    const auto land = [&](Vec2 landing) {
        dash.landing = landing;
        dash.legs.push_back({from, landing});
        dash.trap = dash.trap || std::ranges::find(triggers, CellOf(landing)) != triggers.end();
        return dash;
    };
    for (int leaps = 0; leaps <= MostLeaps; ++leaps) {
        std::optional<std::pair<Vec2, Vec2>> onwards;
        for (const RayHit& hit : Physics::RaycastAll(from, direction, LongestDash * TileSize, AllLayers)) {
            if (IsPartOf(*hit.node, hero) || hit.node->tag() == Tags::PlayerTrail ||
                hit.node->tag() == Tags::Checkpoint)
                continue;
            const std::string_view tag = hit.node->tag();
            if (tag == Tags::PopOutTrigger && hit.node->active())
                triggers.push_back(CellOf(hit.node->position()));
            if (tag == Tags::FishTrigger)
                dash.fishes.push_back(hit.node->position());
            // Spikes that are about to pop out where the hero stands are left behind as it goes.
            if (tag == Tags::PoppedSpikes && hit.distance < TileHalfSize)
                continue;
            // Fishes' spikes come and go on a beat, which the player weighs on its own; while they are out,
            // they bar the way now.
            if (tag == Tags::FishSpikes) {
                dash.spikesOut = true;
                continue;
            }
            dash.deadly = dash.deadly || IsOneOf(tag, Hazards);
            // A timer wall shows whether it is solid; one that the hero passes turns solid behind it, and so
            // the maze changes as with a lever.
            const TimerWallController* timer =
                tag == Tags::TimerWall ? hit.node->Get<TimerWallController>() : nullptr;
            if (timer && !timer->activated()) {
                dash.pickups += LeverWorth;
                dash.unforeseen = true;
            }
            const bool solid =
                (Layers(hit.node->layer()) & DashStoppers) != 0 || (timer && timer->activated());
            if (solid && tag != Tags::Ice) {
                const int tiles = std::max(0, RoundToInt((hit.distance - TileHalfSize) / TileSize));
                return land(from + direction * (static_cast<float>(tiles) * TileSize));
            }
            // The hero meets them with its front, so one that it stands in, as it may after one has thrown
            // it, is behind it. A trampoline, like a portal, takes the hero on as soon as its front meets it.
            if (tag == Tags::Portal || tag == Tags::Trampoline) {
                if (hit.distance < TileHalfSize)
                    continue;
                onwards = Onwards(*hit.node, direction);
                if (!onwards) {
                    dash.unforeseen = true;
                    return land(hit.point);
                }
                dash.legs.push_back({from, hit.point - direction * TileHalfSize});
                break;
            }
            // A bonus door leads out of the maze as an exit does.
            dash.exit = dash.exit || tag == Tags::Exit || tag == Tags::ZoneExit || tag == Tags::BonusDoor;
            dash.pickups += IsOneOf(tag, Pickups) ? 1 : 0;
            // A lever opens and closes walls, after which the maze is not what it was.
            if (tag == Tags::Lever) {
                dash.pickups += LeverWorth;
                dash.unforeseen = true;
            }
        }
        if (!onwards)
            break;
        std::tie(from, direction) = *onwards;
    }
    dash.unforeseen = true;
    return land(from + direction * (LongestDash * TileSize));
}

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
float TravelOf(const Dash& dash, float speed) {
    float length = 0;
    for (const Leg& leg : dash.legs)
        length += (leg.to - leg.from).length();
    return speed > 0 ? length / speed : 0;
}

/// What falls through the maze, ever faster, or will: a boss's drop, or a monkey's rock while the player does
/// not yet know how fast rocks fall.
struct Drop {
    Vec2 at;
    bool falling;
};

/// Whether a dash from `from` to `to` comes under a drop: it ends in the column under one, runs along that
/// column towards it, or crosses the column when a falling one is near above; the hero may leave from under
/// one while it is not yet upon it.
bool UnderADrop(std::span<const Drop> drops, Vec2 from, Vec2 to) {
    const float left = std::min(from.x, to.x) - DropReach;
    const float right = std::max(from.x, to.x) + DropReach;
    const float low = std::min(from.y, to.y) - DropReach;
    for (const auto& [at, falling] : drops) {
        if (at.x < left || at.x > right || at.y < low)
            continue;
        if (std::abs(to.x - at.x) < DropReach)
            return true;
        // Leaving the column from under one takes only a moment.
        const float above = at.y - std::max(from.y, to.y);
        if (falling && above < (std::abs(from.x - at.x) < DropReach ? DropReach : DropClearance))
            return true;
    }
    return false;
}

/// The hero stands on its feet, which point the way of its rotation, and cannot dash into what is under them,
/// even when that has gone.
bool StandsOn(const Node& hero, Vec2 direction) {
    const float heading = direction.x != 0 ? direction.x * -90 : direction.y * 90 - 90;
    return std::abs(WrapDegrees(hero.rotation() - heading) - 180) < 1;
}

/// The hero dashes far in a frame, so its way is weighed a quarter of a tile at a time.
float StepFor(float speed) {
    return speed > 0 ? std::min(1.0f / 60, TileSize / 4 / speed) : 1.0f / 60;
}

/// Whether a monkey's rock strikes the hero, who is at `from` after `start` seconds, then goes straight to
/// `to` at this speed and stands there a while; the hero must have time to leave before one that falls on
/// its landing comes. A rock vanishes once it is far above the hero, so a dash down its column can outrun
/// it, and one that has vanished comes no more. Until the player knows how rocks speed up, it keeps out from
/// under any that falls.
bool RockInTheWay(std::span<const Pathfinder::Rock> rocks, float gravity, Vec2 from, Vec2 to, float start,
                  float speed, float stand = RockStandTime) {
    const float length = (to - from).length();
    const float travel = speed > 0 ? length / speed : 0;
    const Vec2 direction = length > 0 ? (to - from) * (1 / length) : Vec2{};
    const float step = StepFor(speed);
    for (const Pathfinder::Rock& rock : rocks) {
        if (gravity <= 0) {
            const Drop drop{rock.position, true};
            if (UnderADrop({&drop, 1}, from, to))
                return true;
            continue;
        }
        // A monkey lets go from above where the hero is then, or, if that was before this stretch, where
        // the stretch begins.
        const float letGo =
            rock.held ? (from + direction * (std::clamp(rock.drops - start, 0.0f, travel) * speed)).y : 0;
        for (float time = 0; time <= travel + stand; time += step) {
            const Vec2 hero = from + direction * (std::min(time, travel) * speed);
            const float falling = start + time - rock.drops;
            if (falling < 0)
                continue;
            const float y = letGo + rock.position.y - (rock.speed + gravity * falling / 2) * falling;
            if (y - hero.y > RockLost)
                break;
            if (std::abs(hero.x - rock.position.x) < RockReach && std::abs(hero.y - y) < RockReach)
                return true;
        }
    }
    return false;
}

/// For how long something that goes at this velocity goes on before it meets a wall; a wall turns it back
/// or ends it, and the player does not look beyond that.
float UntilWall(Vec2 from, Vec2 velocity) {
    const float speed = velocity.length();
    if (speed <= 0)
        return 0;
    const auto wall =
        Physics::Raycast(from, velocity * (1 / speed), LongestDash * TileSize, Layers(PhysicsLayer::Walls));
    return wall ? std::max(0.0f, wall->distance - TileHalfSize) / speed : Foresight;
}

/// Where a cannon's bullets come from and how they go: its picture looks to the right, turned and mirrored.
Mover GunOf(const Node& cannon) {
    const float mirrored = cannon.localScale().x < 0 ? -1.0f : 1.0f;
    const float turn = cannon.rotation() * std::numbers::pi_v<float> / 180;
    const Vec2 direction{static_cast<float>(RoundToInt(std::cos(turn) * mirrored)),
                         static_cast<float>(RoundToInt(std::sin(turn) * mirrored))};
    const Vec2 origin = cannon.position() + direction * (MuzzleDistance * TileSize);
    const Vec2 velocity = direction * GameplayConstants::Instance().bulletSpeed;
    return {origin, velocity, UntilWall(origin, velocity)};
}

/// Where a mover will be after this many seconds, if it is still there. At a wall a bullet bursts, a bat
/// turns back and goes to and fro between that wall and the one behind it, and anything else stops.
std::optional<Vec2> PlaceOf(const Mover& mover, float time) {
    if (time <= mover.untilWall)
        return mover.position + mover.velocity * time;
    if (mover.vanishes)
        return std::nullopt;
    const float span = mover.untilWall + mover.untilBehind;
    if (!mover.bounces || span <= 0)
        return mover.position + mover.velocity * mover.untilWall;
    const float into = std::fmod(time - mover.untilWall, 2 * span);
    const float along = into <= span ? mover.untilWall - into : mover.untilWall - 2 * span + into;
    return mover.position + mover.velocity * along;
}

/// Whether a mover comes within reach of the hero, who is at `from` after `start` seconds and then goes
/// straight to `to` at this speed, and stands there a while.
bool Meets(const Mover& mover, Vec2 from, Vec2 to, float start, float speed, float stand = StandTime) {
    const float length = (to - from).length();
    const float travel = speed > 0 ? length / speed : 0;
    const Vec2 direction = length > 0 ? (to - from) * (1 / length) : Vec2{};
    const float step = StepFor(speed);
    // Movers turn at walls, so their way is foreseen only a short while.
    for (float time = 0; time <= travel + stand && start + time < Foresight; time += step) {
        if (start + time < mover.appears)
            continue;
        const Vec2 hero = from + direction * (std::min(time, travel) * speed);
        if (const std::optional<Vec2> hazard = PlaceOf(mover, start + time);
            hazard && (hero - *hazard).length() < MoverReach * TileSize)
            return true;
        if (mover.fresh) {
            const float reach = GameplayConstants::Instance().bulletSpeed * (start + time);
            for (const Gesture swipe : Swipes) {
                if ((hero - (mover.position + DirectionOf(swipe) * reach)).length() < MoverReach * TileSize)
                    return true;
            }
        }
        const Vec2 back = mover.position - mover.heading * std::min(start + time, mover.untilWallBack);
        if (mover.velocity == Vec2{} && (hero - back).length() < MoverReach * TileSize)
            return true;
    }
    return false;
}

/// Where the hero is after this many seconds on its way along these legs at this speed; at the end it stays.
Vec2 PlaceAlong(std::span<const Leg> legs, float speed, float time) {
    float left = time * speed;
    for (const Leg& leg : legs) {
        const float length = (leg.to - leg.from).length();
        if (left <= length)
            return length > 0 ? leg.from + (leg.to - leg.from) * (left / length) : leg.from;
        left -= length;
    }
    return legs.back().to;
}

/// Whether a monkey's rock strikes the hero on some leg of a dash that it sets out on after `start` seconds
/// at this speed, and at whose end it stands a while. A monkey lets go from above where the hero is at that
/// moment, which may be on an earlier leg of the dash than the one where the rock comes down.
bool RockOnTheWay(std::span<const Pathfinder::Rock> rocks, float gravity, const Dash& dash, float start,
                  float speed, float stand) {
    std::vector<Pathfinder::Rock> placed(rocks.begin(), rocks.end());
    for (Pathfinder::Rock& rock : placed) {
        if (rock.held && gravity > 0) {
            rock.position.y += PlaceAlong(dash.legs, speed, std::max(0.0f, rock.drops - start)).y;
            rock.held = false;
        }
    }
    return OnTheWay(dash, start, speed, stand, [&](Vec2 legFrom, Vec2 legTo, float legStart, float legStand) {
        return RockInTheWay(placed, gravity, legFrom, legTo, legStart, speed, legStand);
    });
}

/// For how long the hero, who goes along these legs at this speed and then stands there, keeps clear of the
/// rocks and the movers, up to the horizon, in seconds.
float ClearFor(std::span<const Pathfinder::Rock> rocks, float gravity,
               const std::map<const Node*, Mover>& movers, std::span<const Leg> legs, float speed,
               float horizon) {
    const float step = StepFor(speed);
    // A rock that has gone from sight comes no more.
    std::vector<bool> gone(rocks.size());
    for (float time = 0; time <= horizon; time += step) {
        const Vec2 hero = PlaceAlong(legs, speed, time);
        for (std::size_t i = 0; i < rocks.size(); ++i) {
            const Pathfinder::Rock& rock = rocks[i];
            // One that a monkey still holds is not there yet.
            const float falling = time - rock.drops;
            if (falling < 0)
                continue;
            const float letGo = rock.held ? PlaceAlong(legs, speed, rock.drops).y : 0;
            const float y = letGo + rock.position.y - (rock.speed + gravity * falling / 2) * falling;
            gone[i] = gone[i] || (falling > 0 && y - hero.y > RockLost);
            if (!gone[i] && std::abs(hero.x - rock.position.x) < RockReach &&
                std::abs(hero.y - y) < RockReach)
                return time;
        }
        for (const auto& [node, mover] : movers) {
            if (const std::optional<Vec2> hazard = PlaceOf(mover, time);
                hazard && (hero - *hazard).length() < MoverReach * TileSize)
                return time;
        }
    }
    return horizon;
}

/// Whether the hero, at `from` after `start` seconds and then going to `to` at this speed and standing there
/// a while, is ever near the fish at `fish` while the fishes' spikes are out. They come out on a common beat,
/// and stay out for a while; the player learns the beat by watching them.
bool MeetsSpikes(Vec2 fish, Vec2 from, Vec2 to, float start, float speed, const Pathfinder::Beat& beat,
                 float stand = StandTime) {
    const float length = (to - from).length();
    const float travel = speed > 0 ? length / speed : 0;
    const Vec2 direction = length > 0 ? (to - from) * (1 / length) : Vec2{};
    const auto now = static_cast<float>(Time::now() - beat.last);
    const float step = StepFor(speed);
    for (float time = 0; time <= travel + stand; time += step) {
        const Vec2 hero = from + direction * (std::min(time, travel) * speed);
        if (std::abs(hero.x - fish.x) > FishReach || std::abs(hero.y - fish.y) > FishReach)
            continue;
        // Until the beat is known, any time is unsafe.
        if (beat.period <= 0 || beat.last <= 0)
            return true;
        if (std::fmod(now + start + time, beat.period) < SpikesOut)
            return true;
    }
    return false;
}

/// Whether the hero, who must flee the lava by this dash, which the fishes' spikes bar now, may wait where it
/// stands until they have gone in: it knows when they do, it is clear of them here, and the lava leaves it
/// the time to wait and then go.
bool WaitForSpikes(const Dash& dash, Vec2 here, float speed, const Pathfinder::Beat& beat,
                   const LavaController& lava) {
    if (beat.period <= 0 || beat.last <= 0 || lava.speed() <= 0 ||
        std::ranges::any_of(dash.fishes,
                            [&](Vec2 fish) { return MeetsSpikes(fish, here, here, 0, speed, beat); }))
        return false;
    const auto spiked = [&](float start) {
        return OnTheWay(dash, start, speed, HurryTime,
                        [&](Vec2 legFrom, Vec2 legTo, float legStart, float stand) {
                            return std::ranges::any_of(dash.fishes, [&](Vec2 fish) {
                                return MeetsSpikes(fish, legFrom, legTo, legStart, speed, beat, stand);
                            });
                        });
    };
    const float lavaTime =
        (here.y - lava.level() - TileSize) / lava.speed() - TravelOf(dash, speed) - LavaMargin;
    for (float wait = SpikesStep; wait < lavaTime; wait += SpikesStep) {
        if (!spiked(wait))
            return true;
    }
    return false;
}

float WorthOf(const Dash& dash, int pickups, int depth, const std::map<Vec2i, int>& visits, int highestRow) {
    const float cost = DashCost * static_cast<float>(depth) + (dash.trap ? TrapCost : 0);
    if (dash.exit)
        return ExitWorth - cost;
    const Vec2i cell = CellOf(dash.landing);
    const auto visited = visits.find(cell);
    const float novelty = visited == visits.end() ? NoveltyWorth : -static_cast<float>(visited->second);
    const float climb = static_cast<float>(std::max(0, cell.y - highestRow)) * ClimbWorth;
    return static_cast<float>(pickups) + novelty + climb - cost;
}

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

/// Up the shaft of a pipe zone the hero runs on by itself, and a swipe takes it across to the other lane,
/// while it still runs up. It keeps its lane until a hazard or a wall comes near in it, and then crosses to
/// a lane that is clearer, so long as nothing stands in the way across.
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

Vec2 NearestFood(Vec2 head) {
    Vec2 nearest = head;
    float best = std::numeric_limits<float>::infinity();
    for (const Node* food : Scene::FindAllWithTag(Tags::SnakeFood)) {
        if (const float distance = (food->position() - head).length(); distance < best) {
            best = distance;
            nearest = food->position();
        }
    }
    return nearest;
}

/// How far the head could go that way before it met a wall or a body.
float RoomAhead(const Node& head, Vec2 direction) {
    for (const RayHit& hit :
         Physics::RaycastAll(head.position(), direction, LongestDash * TileSize, SnakeStoppers)) {
        if (!IsPartOf(*hit.node, head))
            return std::max(0.0f, hit.distance - TileHalfSize);
    }
    return LongestDash * TileSize;
}

/// The free way that brings the head nearest to the food; the freest one when none comes nearer.
Gesture SteerSnake(const Node& head) {
    const Vec2 food = NearestFood(head.position());
    Gesture choice = Gesture::None;
    float best = std::numeric_limits<float>::infinity();
    for (const Gesture swipe : Swipes) {
        const Vec2 direction = DirectionOf(swipe);
        const float room = RoomAhead(head, direction);
        if (room < TileSize)
            continue;
        const float distance = (head.position() + direction * TileSize - food).length() - room * RoomWorth;
        if (distance < best) {
            best = distance;
            choice = swipe;
        }
    }
    return choice;
}

/// A Gems board: the hero stands still and every swipe slides all gems until a wall or another gem stops
/// them. A good gem that meets the hero is gathered, a bad one kills.
class GemsBoard {
public:
    struct Gem {
        Vec2i cell;
        bool good;
        auto operator<=>(const Gem&) const = default;
    };
    using Gems = std::vector<Gem>;

    /// The cells are counted from the hero, who stands at `origin`.
    GemsBoard(Vec2 origin, Gems gems) : _origin(origin), _gems(std::move(gems)) { std::ranges::sort(_gems); }

    /// The first swipe of the fewest that gather every good gem, or of those that gather the most.
    Gesture Solve() {
        struct Position {
            Gems gems;
            Gesture first;
        };
        std::vector<Position> queue{{_gems, Gesture::None}};
        std::set<Gems> seen{_gems};
        Gesture best = Gesture::None;
        std::size_t fewestGood = GoodCount(_gems);
        for (std::size_t next = 0; next < queue.size() && queue.size() < MostLandings; ++next) {
            for (const Gesture swipe : Swipes) {
                std::optional<Gems> after = Slide(queue[next].gems, DirectionOf(swipe));
                if (!after || !seen.insert(*after).second)
                    continue;
                const Gesture first = queue[next].first == Gesture::None ? swipe : queue[next].first;
                if (const std::size_t good = GoodCount(*after); good < fewestGood) {
                    fewestGood = good;
                    best = first;
                    if (good == 0)
                        return best;
                }
                queue.push_back({std::move(*after), first});
            }
        }
        return best;
    }

private:
    static std::size_t GoodCount(const Gems& gems) {
        return static_cast<std::size_t>(std::ranges::count_if(gems, &Gem::good));
    }

    bool IsWall(Vec2i cell) {
        const auto [known, added] = _walls.try_emplace(cell, false);
        if (added)
            known->second =
                Physics::OverlapPoint(_origin + cell.ToVec2() * TileSize, Layers(PhysicsLayer::Walls));
        return known->second;
    }

    /// Nothing when a bad gem meets the hero, or nothing moves.
    std::optional<Gems> Slide(Gems gems, Vec2 direction) {
        const Vec2i step{RoundToInt(direction.x), RoundToInt(direction.y)};
        // The gem in front moves first, so that those behind stop against it.
        std::ranges::sort(gems, std::greater<>(),
                          [&](const Gem& gem) { return gem.cell.x * step.x + gem.cell.y * step.y; });
        Gems after;
        bool moved = false;
        for (Gem gem : gems) {
            const auto taken = [&](Vec2i cell) {
                return IsWall(cell) ||
                       std::ranges::any_of(after, [&](const Gem& other) { return other.cell == cell; });
            };
            bool gathered = false;
            for (int steps = 0; steps < LongestDash && !taken(gem.cell + step); ++steps) {
                gem.cell += step;
                moved = true;
                if (gem.cell == Vec2i{}) {
                    if (!gem.good)
                        return std::nullopt;
                    gathered = true;
                    break;
                }
            }
            if (!gathered)
                after.push_back(gem);
        }
        if (!moved)
            return std::nullopt;
        std::ranges::sort(after);
        return after;
    }

    Vec2 _origin;
    Gems _gems;
    std::map<Vec2i, bool> _walls;
};

GemsBoard BoardOf(const PlayerController& hero) {
    GemsBoard::Gems gems;
    for (const GemController* gem : Scene::FindAll<GemController>())
        gems.push_back({CellOf(gem->node().position() - hero.position()), gem->isGood()});
    return {hero.position(), std::move(gems)};
}

} // namespace

void Pathfinder::Look() {
    _sight = {};
    // A node that is being destroyed is still searched for its controllers, but no longer shows its tag.
    const auto walk = [this](const auto& self, const Node& parent) -> void {
        for (const Node* child : parent.children()) {
            if (!child->activeSelf())
                continue;
            if (const auto* tag = std::ranges::find(Heeded, child->tag());
                child->active() && tag != std::end(Heeded))
                _sight.tagged[*tag].push_back(child);
            for (int index = 0; index < child->componentCount(); ++index) {
                const Component& component = child->component(index);
                switch (KindOf(component)) {
                case Kind::Rock:
                    _sight.rocks.push_back(static_cast<const RockController*>(&component));
                    break;
                case Kind::Shot:
                    _sight.shots.push_back(static_cast<const BossShotController*>(&component));
                    break;
                case Kind::Monkey:
                    _sight.monkeys.push_back(static_cast<const MonkeyController*>(&component));
                    break;
                case Kind::Fish:
                    _sight.fishes.push_back(static_cast<const FishController*>(&component));
                    break;
                case Kind::Cannon:
                    _sight.cannons.push_back(static_cast<const CannonController*>(&component));
                    break;
                case Kind::Boss:
                    _sight.bosses.push_back(static_cast<const BossController*>(&component));
                    break;
                case Kind::Brick:
                    _sight.bricks.push_back(static_cast<const PlatformBrickController*>(&component));
                    break;
                case Kind::Other: break;
                }
            }
            self(self, *child);
        }
    };
    walk(walk, Scene::current().root());
}

const std::vector<const Node*>& Pathfinder::Tagged(std::string_view tag) const {
    static const std::vector<const Node*> none;
    const auto found = _sight.tagged.find(tag);
    return found != _sight.tagged.end() ? found->second : none;
}

void Pathfinder::Watch() {
    Look();
    const double time = Time::now();
    // The first look only sets the clock: the engine's time may have run on before this player came.
    const auto delta = static_cast<float>(time - _watched.value_or(time));
    _watched = time;
    if (delta <= 0)
        return;
    ++_looks;
    std::map<const Node*, Mover> now;
    for (const std::string_view tag : Movers) {
        for (const Node* node : Tagged(tag)) {
            if (node->Get<BossShotController>() || node->Get<RockController>())
                continue;
            Mover& mover = now[node] = {node->position(), {}};
            // A bullet just fired has no way yet; it may go any way at a bullet's speed.
            mover.fresh = tag == Tags::Bullet && !_movers.contains(node);
            if (const auto before = _movers.find(node); before != _movers.end()) {
                const Vec2 step = mover.position - before->second.position;
                mover.velocity = step.length() < LongestStep ? step * (1 / delta) : Vec2{};
                mover.heading = mover.velocity != Vec2{} ? mover.velocity : before->second.heading;
            }
            mover.untilWall = UntilWall(mover.position, mover.velocity);
            mover.vanishes = tag == Tags::Bullet;
            mover.bounces = tag == Tags::Bat;
            if (mover.bounces)
                mover.untilBehind = UntilWall(mover.position, -mover.velocity);
            if (tag == Tags::Bullet)
                LearnGun(node, mover, time);
            // One that rests will fly back the way it came.
            if (mover.velocity == Vec2{} && mover.heading != Vec2{})
                mover.untilWallBack = UntilWall(mover.position, -mover.heading);
        }
    }
    _movers = std::move(now);
    // The boss lets its drops go on a beat: those that waited fall.
    std::set<const Node*> waiting;
    bool released = false;
    for (const BossShotController* shot : _sight.shots) {
        if (!shot->activated())
            waiting.insert(&shot->node());
        else
            released = released || _waitingDrops.contains(&shot->node());
    }
    if (released) {
        if (_dropBeat.last > 0 && time - _dropBeat.last < LongestDropBeat)
            _dropBeat.period = static_cast<float>(time - _dropBeat.last);
        _dropBeat.last = time;
    }
    _waitingDrops = std::move(waiting);
    WatchRocks(time, delta);
    WatchMonkeys(time);
    WatchSnakes(time);
    std::erase_if(_newBullets, [&](const auto& bullet) { return !_movers.contains(bullet.first); });
    // The spikes come out a moment after the beat.
    const bool spikesOut = !Tagged(Tags::FishSpikes).empty();
    if (spikesOut && !_spikesWereOut) {
        const double beat = time - SpikesDelay;
        if (_fishBeat.last > 0 && beat - _fishBeat.last < LongestBeat)
            _fishBeat.period = static_cast<float>(beat - _fishBeat.last);
        _fishBeat.last = beat;
    }
    _spikesWereOut = spikesOut;
    // The fishes hold still between zones, so a beat that does not come when it should shows that the player
    // no longer knows when the next one comes.
    if (_fishBeat.last > 0 && _fishBeat.period > 0 && time - _fishBeat.last > _fishBeat.period + BeatSlack &&
        !_sight.fishes.empty())
        _fishBeat.last = 0;
    if (_cannonBeat.last > 0 && _cannonBeat.period > 0 &&
        time - _cannonBeat.last > _cannonBeat.period + BeatSlack && !_sight.cannons.empty())
        _cannonBeat.last = 0;
}

/// How fast each rock falls shows from one look to the next, and how fast rocks speed up from one that has
/// been watched for a while.
void Pathfinder::WatchRocks(double time, float delta) {
    std::map<const Node*, Rock> now;
    for (const RockController* controller : _sight.rocks) {
        const Node& node = controller->node();
        Rock& rock = now[&node] = {node.position()};
        const auto before = _rocks.find(&node);
        if (before == _rocks.end())
            continue;
        rock.speed = (before->second.position.y - rock.position.y) / delta;
        rock.firstTime = before->second.firstTime;
        rock.firstSpeed = before->second.firstSpeed;
        if (before->second.speed <= 0) {
            rock.firstTime = time;
            rock.firstSpeed = rock.speed;
            _rockStartSpeed = _rockStartSpeed > 0 ? std::min(_rockStartSpeed, rock.speed) : rock.speed;
        } else if (time - rock.firstTime >= RockLearning) {
            _rockGravity = (rock.speed - rock.firstSpeed) / static_cast<float>(time - rock.firstTime);
        }
    }
    _rocks = std::move(now);
}

/// A monkey lets one rock go, straight down from where it hovers; one that has done so is harmless. Each
/// climbs down as fast and hovers as long, so the first that lets go shows how long they hold their rocks.
void Pathfinder::WatchMonkeys(double time) {
    const Ref<Camera> camera = Camera::main();
    const float top = camera ? camera->node().position().y + camera->orthographicSize() : 0;
    std::map<const Node*, Monkey> now;
    for (const MonkeyController* monkey : _sight.monkeys) {
        const Node& node = monkey->node();
        if (const auto before = _monkeys.find(&node); before != _monkeys.end())
            now[&node] = before->second;
        else if (camera && node.position().y < top)
            now[&node] = {time};
    }
    for (const auto& [node, rock] : _rocks) {
        if (rock.speed > 0)
            continue;
        for (auto& [monkey, seen] : now) {
            if (std::abs(monkey->position().x - rock.position.x) >= TileHalfSize || seen.dropped)
                continue;
            seen.dropped = true;
            const auto held = static_cast<float>(time - seen.seen);
            _monkeyHold = _monkeyHold > 0 ? std::min(_monkeyHold, held) : held;
            if (camera)
                _monkeyHeight = monkey->position().y - camera->node().position().y;
        }
    }
    _monkeys = std::move(now);
}

/// A wall snake slides along one row of wall after another, and shows its body on the row's open tiles as it
/// passes. Where its body shows first tells how far along it is when the player first sees it move, and from
/// then on it goes at a steady speed. It sets out a while after its row comes into sight: the player learns
/// how long from a row that it saw before the snake set out.
void Pathfinder::WatchSnakes(double time) {
    const float speed = GameplayConstants::Instance().snakeSpeed;
    std::map<const Node*, SnakeRow> now;
    // Where the body shows, along each row: nearest to and furthest from the row's start.
    std::map<const Node*, std::pair<float, float>> shown;
    for (const Node* part : Tagged(Tags::WallSnake)) {
        const Node* snake = part->parent();
        if (!snake)
            continue;
        const Vec2 along = part->localPosition();
        const float offset = along.length();
        const Vec2 direction = offset > 0 ? along * (1 / offset) : Vec2{};
        SnakeRow& row = now[snake];
        row.y = part->position().y;
        // The part stands at the edge of its tile where the snake comes in.
        row.tiles.push_back(part->position() + direction * TileHalfSize);
        row.offsets.push_back(offset);
        if (const auto* body = part->Get<SpriteRenderer>(); body && body->enabled()) {
            const auto [known, added] = shown.try_emplace(snake, offset, offset);
            known->second = {std::min(known->second.first, offset), std::max(known->second.second, offset)};
        }
    }
    for (auto& [snake, row] : now) {
        const auto before = _snakeRows.find(snake);
        const bool same = before != _snakeRows.end() && std::abs(before->second.y - row.y) < TileHalfSize;
        const auto body = shown.find(snake);
        row.seen = same ? before->second.seen : body == shown.end() ? time : 0;
        row.setOut = same ? before->second.setOut : 0;
        if (row.setOut > 0 || body == shown.end() || speed <= 0)
            continue;
        // Until its tail has left the row's first tile, the snake's nose is in the furthest tile that shows.
        const auto [nearest, furthest] = body->second;
        const float nose = nearest <= *std::ranges::min_element(row.offsets)
                               ? furthest + TileHalfSize
                               : nearest + SnakePartController::BodyLength + TileHalfSize;
        row.setOut = time - nose / speed;
        if (row.seen > 0)
            _snakeWarning = std::max(_snakeWarning, static_cast<float>(row.setOut - row.seen));
    }
    _snakeRows = std::move(now);
}

/// Whether a wall snake's body comes over the hero, who is at `from` after `start` seconds, then goes
/// straight to `to` at this speed and stands there a while. Until the player knows how long a snake waits
/// before it sets out, it keeps clear of the open tiles of a row that the snake has yet to slide through.
bool Pathfinder::SnakeInTheWay(Vec2 from, Vec2 to, float start, float speed, float stand) const {
    const float snake = GameplayConstants::Instance().snakeSpeed;
    if (_snakeRows.empty() || snake <= 0)
        return false;
    const float length = (to - from).length();
    const float travel = speed > 0 ? length / speed : 0;
    const Vec2 direction = length > 0 ? (to - from) * (1 / length) : Vec2{};
    const float step = StepFor(speed);
    const double now = Time::now();
    constexpr float Reach = MoverReach * TileSize;
    for (const auto& [node, row] : _snakeRows) {
        // When the snake sets out along the row, as far as the player knows, from now.
        float earliest = 0;
        float latest = std::numeric_limits<float>::infinity();
        if (row.setOut > 0)
            earliest = latest = static_cast<float>(row.setOut - now);
        else if (_snakeWarning > 0 && row.seen > 0)
            latest = std::max(0.0f, static_cast<float>(row.seen - now) + _snakeWarning) + SnakeSlack;
        for (float time = 0; time <= travel + stand; time += step) {
            const Vec2 hero = from + direction * (std::min(time, travel) * speed);
            if (std::abs(hero.y - row.y) > Reach + TileHalfSize)
                continue;
            for (std::size_t i = 0; i < row.tiles.size(); ++i) {
                if ((hero - row.tiles[i]).length() >= Reach)
                    continue;
                const float comes = earliest + (row.offsets[i] + TileHalfSize - Reach) / snake;
                const float goes =
                    latest +
                    (row.offsets[i] + TileHalfSize + SnakePartController::BodyLength + Reach) / snake;
                if (start + time >= comes && start + time <= goes)
                    return true;
            }
        }
    }
    return false;
}

/// A bullet seen for the first time has just left its cannon, which fires again on each cannon beat.
void Pathfinder::LearnGun(const Node* bullet, const Mover& mover, double time) {
    const auto [first, added] = _newBullets.try_emplace(bullet, mover.position);
    if (added) {
        // The cannons may be out of sight for some beats, so two sightings can lie a few beats apart: the
        // shortest gap seen is the beat.
        if (const auto gap = static_cast<float>(time - _cannonBeat.last); gap > MinBeatGap) {
            if (_cannonBeat.last > 0 && gap < LongestBeat &&
                (_cannonBeat.period <= 0 || gap < _cannonBeat.period * ShorterBeat))
                _cannonBeat.period = gap;
            _cannonBeat.last = time;
        }
        return;
    }
    if (mover.velocity == Vec2{} || first->second == Vec2{})
        return;
    const Vec2 origin = std::exchange(first->second, Vec2{});
    if (std::ranges::none_of(_guns, [&](const Mover& gun) {
            return CellOf(gun.position) == CellOf(origin) && (gun.velocity - mover.velocity).length() < 0.01f;
        }))
        _guns.push_back({origin, mover.velocity, UntilWall(origin, mover.velocity)});
}

Gesture Pathfinder::Choose(const GameplayController& run) {
    if (const auto* gems = run.modeAs<GemsMode>()) {
        if (gems->gemsMoving())
            return Gesture::None;
        const Gesture solved = BoardOf(run.playerController()).Solve();
        return solved != Gesture::None ? solved
                                       : Swipes[static_cast<std::size_t>(_guesses++) % Swipes.size()];
    }
    if (const auto* snake = run.node().GetInChildren<PlayerSnakeController>()) {
        const Gesture turn = SteerSnake(snake->node());
        if (turn == Gesture::None || turn == _lastTurn)
            return Gesture::None;
        return _lastTurn = turn;
    }
    if (!run.playerController().Stopped())
        return Gesture::None;
    if (run.playerController().running())
        return SteerRun(run.playerController(), GameplayConstants::Instance().playerSpeed, RunSpeed);
    // How things move shows only after a few looks.
    if (_looks < LooksBeforeMoving)
        return Gesture::None;
    return ChooseDash(run);
}

/// Breadth first over the landings, a few dashes deep; the best of them names the first swipe.
Gesture Pathfinder::ChooseDash(const GameplayController& run) {
    const PlayerController& hero = run.playerController();
    const Vec2i here = CellOf(hero.position());
    _highestRow = _visits.empty() ? here.y : std::max(_highestRow, here.y);
    ++_visits[here];
    const float speed = GameplayConstants::Instance().playerSpeed;
    const LavaController& lava = run.lava();
    const bool rising = lava.node().activeSelf() && lava.speed() > 0;
    struct Landing {
        Vec2 place;
        Gesture first;
        int pickups;
        int depth;
        float time;
        /// Reached only after a wait for a dash that something passing makes unsafe, and whether that wait
        /// is where the hero stands now.
        bool blocked = false;
        bool waitNow = false;
        /// The hero may pass here but not stay.
        bool passing = false;
        /// A rock strikes here soon.
        bool rocked = false;
    };
    // The bullets of the next beats, from every cannon that the player has seen fire, and from every cannon
    // in sight, which fires the way that its mouth looks.
    std::vector<Mover> coming;
    std::erase_if(_guns,
                  [&](const Mover& gun) { return (gun.position - hero.position()).length() > GunRange; });
    std::vector<Mover> guns = _guns;
    for (const CannonController* cannon : _sight.cannons) {
        if ((cannon->node().position() - hero.position()).length() <= GunRange)
            guns.push_back(GunOf(cannon->node()));
    }
    // Until the player knows when the cannons fire next, any of them may fire at any moment. Under a freeze,
    // which all can see, cannons and fishes keep still.
    const bool frozen = run.isFrozen();
    if (!frozen) {
        const bool known = _cannonBeat.period > 0 && _cannonBeat.last > 0;
        const auto since = static_cast<float>(Time::now() - _cannonBeat.last);
        const float every = known ? _cannonBeat.period : UnknownBeatStep;
        for (float beat = known ? _cannonBeat.period - std::fmod(since, _cannonBeat.period) : 0;
             beat < Foresight; beat += every) {
            for (const Mover& gun : guns) {
                coming.push_back({.position = gun.position - gun.velocity * beat,
                                  .velocity = gun.velocity,
                                  .untilWall = beat + gun.untilWall,
                                  .appears = beat,
                                  .vanishes = true});
            }
        }
    }
    // Drops that wait count only when the boss is about to let them go: it winds up, or its beat is near. The
    // beat is only roughly known, so one that is late is still due.
    std::vector<Drop> drops;
    // Monkeys' rocks are weighed by how they fall, not by the column alone.
    std::vector<Rock> rocks;
    for (const auto& [node, rock] : _rocks)
        rocks.push_back(rock);
    // A monkey that still holds its rock lets it go when its time is up, give or take a little, or, until
    // the player knows how long they hold them or once one is late, now or a little later.
    const Ref<Camera> camera = Camera::main();
    if (_rockGravity > 0 && _rockStartSpeed > 0 && camera) {
        const float cameraY = camera->node().position().y;
        for (const auto& [monkey, watched] : _monkeys) {
            if (watched.dropped)
                continue;
            const float due = static_cast<float>(watched.seen - Time::now()) + _monkeyHold;
            const bool timed = _monkeyHold > 0 && due > -MonkeySlack;
            const float earliest = timed ? std::max(0.0f, due - MonkeySlack) : 0;
            const float latest = timed ? due + MonkeySlack : MonkeyPatience;
            // One that still climbs down stops where the others hover.
            const float above = _monkeyHeight > 0 ? std::min(monkey->position().y - cameraY, _monkeyHeight)
                                                  : monkey->position().y - cameraY;
            for (float when = earliest; when <= latest; when += timed ? MonkeySlack / 2 : MonkeyStep)
                rocks.push_back({.position = {monkey->position().x, above - MonkeyHand},
                                 .speed = _rockStartSpeed,
                                 .drops = when,
                                 .held = true});
        }
    }
    // A boss hangs its drops level with the hero, so under one the hero does not stop to wait.
    const bool underBoss = !_sight.bosses.empty();
    const bool dropsDue = std::ranges::any_of(_sight.bosses,
                                              [](const BossController* boss) {
                                                  return boss->state() == BossController::State::Attack;
                                              }) ||
                          (_dropBeat.period > 0 &&
                           _dropBeat.period - static_cast<float>(Time::now() - _dropBeat.last) < DropWarning);
    for (const BossShotController* shot : _sight.shots) {
        if (shot->activated() || dropsDue)
            drops.push_back({shot->node().position(), shot->activated()});
    }
    const auto rocked = [&](Vec2 place, float time) {
        return !rocks.empty() && RockInTheWay(rocks, _rockGravity, place, place, time, speed, RockThreat);
    };
    std::vector<Landing> queue{{.place = hero.position(), .rocked = rocked(hero.position(), 0)}};
    std::set<Vec2i> seen{here};
    std::set<Vec2i> seenBlocked{here};
    Gesture best = Gesture::None;
    Gesture lastWayOut = Gesture::None;
    // That way out, when only the fishes' spikes bar it.
    std::optional<Dash> spikedWayOut;
    std::array<std::optional<Vec2i>, Swipes.size() + 1> leaps;
    // The first dashes that lead nowhere deadly, should the hero have to flee however it can.
    std::vector<std::pair<Gesture, Dash>> flights;
    // Should the hero's own place be about to be struck, a dash that only might be is better than waiting.
    Gesture gamble = Gesture::None;
    // Spikes that have popped out, or are about to: their warning shows before they are deadly.
    std::set<Vec2i> armed;
    for (const Node* spikes : Tagged(Tags::PoppedSpikes))
        armed.insert(CellOf(spikes->position()));
    const bool struck = armed.contains(here) || UnderADrop(drops, hero.position(), hero.position()) ||
                        RockInTheWay(rocks, _rockGravity, hero.position(), hero.position(), 0, speed) ||
                        SnakeInTheWay(hero.position(), hero.position(), 0, speed, StandTime) ||
                        std::ranges::any_of(_movers, [&](const auto& mover) {
                            return Meets(mover.second, hero.position(), hero.position(), 0, speed);
                        });
    float bestWorth = -std::numeric_limits<float>::infinity();
    // The best that the hero would find, were it to wait until the first dashes that something passing makes
    // unsafe are clear.
    float blockedWorth = -std::numeric_limits<float>::infinity();
    // The best of the dashes further on that something passing makes unsafe when the hero would come to them.
    float timedWorth = -std::numeric_limits<float>::infinity();
    for (std::size_t next = 0; next < queue.size() && queue.size() < MostLandings; ++next) {
        const Landing from = queue[next];
        for (const Gesture swipe : Swipes) {
            if (from.depth == 0 && StandsOn(hero.node(), DirectionOf(swipe)))
                continue;
            const Dash dash = Foresee(hero.node(), from.place, DirectionOf(swipe));
            if (dash.deadly || CellOf(dash.landing) == CellOf(from.place) ||
                armed.contains(CellOf(dash.landing)))
                continue;
            if (from.depth == 0)
                flights.emplace_back(swipe, dash);
            // Only the first two dashes come soon enough for a mover's way to be foreseen. Should the lava
            // leave no time to wait, the first dash that only a mover makes unsafe is a last way out. A dash
            // to a place where the hero may not stay, but from which it can dash on at once, is only a way
            // through: the player looks on from there, but does not stop there. Such ways through may follow
            // one another from where the hero stands.
            const auto unsafe = [&](float stand, float rockStand) {
                const auto onLeg = [&](Vec2 legFrom, Vec2 legTo, float start, float legStand) {
                    const auto meets = [&](const Mover& mover) {
                        return Meets(mover, legFrom, legTo, start, speed, legStand);
                    };
                    return std::ranges::any_of(_movers,
                                               [&](const auto& mover) { return meets(mover.second); }) ||
                           std::ranges::any_of(coming, meets) || UnderADrop(drops, legFrom, legTo) ||
                           SnakeInTheWay(legFrom, legTo, start, speed, legStand);
                };
                return OnTheWay(dash, from.time, speed, stand, onLeg) ||
                       RockOnTheWay(rocks, _rockGravity, dash, from.time, speed, rockStand);
            };
            const auto spiked = [&](float stand) {
                return (from.depth == 0 && dash.spikesOut) ||
                       (!frozen && OnTheWay(dash, from.time, speed, stand,
                                            [&](Vec2 legFrom, Vec2 legTo, float start, float legStand) {
                                                return std::ranges::any_of(dash.fishes, [&](Vec2 fish) {
                                                    return MeetsSpikes(fish, legFrom, legTo, start, speed,
                                                                       _fishBeat, legStand);
                                                });
                                            }));
            };
            // A dash that something passing makes unsafe now may be clear after a wait where the hero stands;
            // one from a place where it must not stay may not.
            bool hurried = false;
            bool blocked = from.blocked;
            bool waitNow = from.waitNow;
            const bool mayWait = !from.passing && !from.rocked && !blocked && !underBoss;
            if (!blocked && from.depth < 2 && unsafe(StandTime, RockStandTime)) {
                if ((from.depth == 0 || from.passing) && !unsafe(HurryTime, HurryTime)) {
                    hurried = true;
                } else {
                    if (from.depth == 0 && lastWayOut == Gesture::None && dash.landing.y > hero.position().y)
                        lastWayOut = swipe;
                    if (from.depth == 0 && gamble == Gesture::None &&
                        !UnderADrop(drops, dash.landing, dash.landing) &&
                        !RockOnTheWay(rocks, _rockGravity, dash, from.time, speed, RockStandTime))
                        gamble = swipe;
                    if (!mayWait) {
                        timedWorth = std::max(timedWorth, WorthOf(dash, from.pickups + dash.pickups,
                                                                  from.depth + 1, _visits, _highestRow));
                        continue;
                    }
                    blocked = true;
                    waitNow = from.depth == 0;
                }
            }
            // A rock that falls there a little later leaves the hero time to dash on, but not to wait for a
            // way on to clear, so such a landing is a way through only.
            if (!blocked && !hurried && (from.depth == 0 || from.passing) &&
                RockOnTheWay(rocks, _rockGravity, dash, from.time, speed, RockTrapTime))
                hurried = true;
            if (!blocked && spiked(StandTime)) {
                if (from.depth == 0 && !spiked(HurryTime)) {
                    hurried = true;
                } else {
                    if (from.depth == 0 && lastWayOut == Gesture::None &&
                        dash.landing.y > hero.position().y) {
                        lastWayOut = swipe;
                        spikedWayOut = dash;
                    }
                    if (!mayWait) {
                        timedWorth = std::max(timedWorth, WorthOf(dash, from.pickups + dash.pickups,
                                                                  from.depth + 1, _visits, _highestRow));
                        continue;
                    }
                    blocked = true;
                    waitNow = from.depth == 0;
                }
            }
            const float time = from.time + TravelOf(dash, speed);
            // Lava rises no faster than this, and the hero must be able to stand a while above it.
            float lavaFear = 0;
            if (rising) {
                const float lavaThen = lava.level() + lava.speed() * (time + StandTime);
                if (dash.landing.y - TileHalfSize < lavaThen)
                    continue;
                lavaFear = LavaFear * std::max(0.0f, SafeRows - (dash.landing.y - lavaThen) / TileSize);
            }
            const Gesture first = from.first == Gesture::None ? swipe : from.first;
            const int pickups = from.pickups + dash.pickups;
            // Spikes that are about to pop out give no time to wait. A wait is weighed only at the first
            // landings, so only there does it matter whether a rock falls soon.
            const Landing landing{dash.landing,
                                  first,
                                  pickups,
                                  from.depth + 1,
                                  time,
                                  blocked,
                                  waitNow,
                                  hurried || dash.trap,
                                  from.depth == 0 && rocked(dash.landing, time)};
            const bool goesOn = !dash.exit && !dash.unforeseen && from.depth + 1 < LookAhead;
            const float worth = WorthOf(dash, pickups, from.depth + 1, _visits, _highestRow) - lavaFear -
                                (blocked ? WaitCost : 0);
            if (waitNow) {
                blockedWorth = std::max(blockedWorth, worth);
                if (goesOn && seenBlocked.insert(CellOf(dash.landing)).second)
                    queue.push_back(landing);
                continue;
            }
            if (from.depth == 0 && dash.unforeseen)
                leaps[static_cast<std::size_t>(swipe)] = CellOf(dash.landing);
            if (hurried) {
                if (!dash.exit && !dash.unforeseen && seen.insert(CellOf(dash.landing)).second)
                    queue.push_back(landing);
                continue;
            }
            if (worth > bestWorth) {
                best = first;
                bestWorth = worth;
            }
            if (goesOn && (blocked ? seenBlocked : seen).insert(CellOf(dash.landing)).second)
                queue.push_back(landing);
        }
    }
    if (best == Gesture::None && rising &&
        hero.position().y - lava.level() < lava.speed() * LavaPatience + TileSize) {
        if (spikedWayOut && !struck && !frozen &&
            WaitForSpikes(*spikedWayOut, hero.position(), speed, _fishBeat, lava))
            return Gesture::None;
        return lastWayOut;
    }
    // When every way is struck too, the hero takes the one that keeps it clear the longest. A dash that only
    // might be struck is kept, unless another way keeps the hero clear for longer.
    if (best == Gesture::None && struck && (gamble != Gesture::None || _rockGravity > 0)) {
        // Spikes that pop out where it stands, or a drop above it, leave it no time to stay.
        const Leg stay{hero.position(), hero.position()};
        float longest = armed.contains(here) || UnderADrop(drops, hero.position(), hero.position())
                            ? -1
                            : ClearFor(rocks, _rockGravity, _movers, {&stay, 1}, speed, FleeHorizon);
        // A flight is weighed with the best dash on from where it lands, for the hero may flee on from there.
        const auto clearFor = [&](const Dash& flight) {
            float clear = ClearFor(rocks, _rockGravity, _movers, flight.legs, speed, FleeHorizon);
            for (const Gesture swipe : Swipes) {
                const Dash onward = Foresee(hero.node(), flight.landing, DirectionOf(swipe));
                if (onward.deadly || CellOf(onward.landing) == CellOf(flight.landing) ||
                    armed.contains(CellOf(onward.landing)) ||
                    UnderADrop(drops, onward.landing, onward.landing))
                    continue;
                std::vector<Leg> legs = flight.legs;
                legs.insert(legs.end(), onward.legs.begin(), onward.legs.end());
                clear = std::max(clear, ClearFor(rocks, _rockGravity, _movers, legs, speed, FleeHorizon));
            }
            return clear;
        };
        const Gesture likely = std::exchange(gamble, Gesture::None);
        for (const auto& [swipe, flight] : flights) {
            if (UnderADrop(drops, flight.landing, flight.landing))
                continue;
            // A flight that ends where the lava will be before the hero can dash on only trades one death for
            // another.
            if (rising && flight.landing.y - TileHalfSize <
                              lava.level() + lava.speed() * (TravelOf(flight, speed) + StandTime))
                continue;
            if (const float clear = clearFor(flight);
                clear > longest || (swipe == likely && clear >= longest)) {
                longest = clear;
                gamble = swipe;
            }
        }
    }
    // Under a drop, any flight that leaves the column is better than waiting for it.
    if (best == Gesture::None && struck && gamble == Gesture::None &&
        UnderADrop(drops, hero.position(), hero.position())) {
        for (const auto& [swipe, flight] : flights) {
            if (!UnderADrop(drops, flight.landing, flight.landing) &&
                !armed.contains(CellOf(flight.landing))) {
                gamble = swipe;
                break;
            }
        }
    }
    if (best == Gesture::None && struck)
        return gamble;
    const bool lavaAllows =
        !rising || hero.position().y - lava.level() - lava.speed() * PacingWait > LavaWaitRows * TileSize;
    // Rather than turn back, the hero waits where it stands for the way on to clear, while no fish is about
    // to strike it there and the lava is far enough.
    const bool spikedHere = !frozen && std::ranges::any_of(Tagged(Tags::FishTrigger), [&](const Node* fish) {
        return MeetsSpikes(fish->position(), hero.position(), hero.position(), 0, speed, _fishBeat);
    });
    const double now = Time::now();
    if (_pacingCell != here) {
        _pacingCell = here;
        _pacingSince = now;
    }
    // So too when all it can do now is go back, while a way on opens and closes further on, for a while.
    const bool turnsBack =
        bestWorth < 0 && timedWorth > bestWorth + WaitGain && now - _pacingSince < StuckWait;
    if ((blockedWorth > bestWorth + WaitGain || turnsBack) && !struck && !spikedHere && lavaAllows &&
        !underBoss)
        return Gesture::None;
    // The best the player sees is a place that it has stood on again and again: it goes to and fro, and may
    // be holding a platform fast by standing against it, which shuts the way on. By a platform it waits a
    // while first, while its own place is safe and the lava far enough.
    const bool byPlatform = std::ranges::any_of(_sight.bricks, [&](const auto* brick) {
        return (brick->node().position() - hero.position()).length() < PlatformNear;
    });
    if (best != Gesture::None && bestWorth < 0 && _visits[here] >= PacingVisits && byPlatform && !struck &&
        lavaAllows && now - _pacingSince < PacingWait)
        return Gesture::None;
    // Until a rock has been seen to fall, a monkey that hovers over a column is a threat of unknown kind.
    // Rather than dash up under one, the hero waits a while to see what it does, while its own place is safe,
    // out from under any monkey, and the lava far enough.
    const auto upUnderMonkey = [&](const Dash& dash) {
        return std::ranges::any_of(_monkeys, [&](const auto& monkey) {
            return !monkey.second.dropped && std::ranges::any_of(dash.legs, [&](const Leg& leg) {
                return leg.to.y > leg.from.y && monkey.first->position().y > leg.to.y &&
                       std::abs(monkey.first->position().x - leg.to.x) < TileHalfSize;
            });
        });
    };
    const bool hereUnderMonkey = std::ranges::any_of(_monkeys, [&](const auto& monkey) {
        return !monkey.second.dropped && monkey.first->position().y > hero.position().y &&
               std::abs(monkey.first->position().x - hero.position().x) < TileHalfSize;
    });
    if (best != Gesture::None && _rockGravity <= 0 && !struck && lavaAllows && !underBoss &&
        !hereUnderMonkey && now - _pacingSince < MonkeyWait &&
        std::ranges::any_of(flights, [&](const auto& flight) {
            return flight.first == best && upUnderMonkey(flight.second);
        }))
        return Gesture::None;
    // The hero never stands where a portal or a trampoline takes it on, so that place counts as seen once it
    // has been taken; else it would look new for ever, and the player would go to and fro through it.
    if (const std::optional<Vec2i> leap = leaps[static_cast<std::size_t>(best)])
        ++_visits[*leap];
    return best;
}

} // namespace quillrun
