// The player's sight and its round. Each frame it walks the scene once and hands what it sees to each model;
// at each choice it takes up the play that the run asks for. Where a dash would take the hero is foreseen
// here, since the dash planner and the pipe shaft both follow dashes.

#include "tools/harness/Pathfinder.h"

#include "core/Constants/GameplayConstants.h"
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
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Snakes/PlayerSnakeController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/Modes/GemsMode.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "engine/Time/Time.h"
#include "tools/harness/PathfinderModels.h"

#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace quillrun {

using namespace pathfinding;

namespace {

/// A lever, or a timer wall that has yet to turn solid, is worth this many pickups: either changes the maze.
constexpr int LeverWorth = 2;
/// How many looks the player takes before its first move.
constexpr int LooksBeforeMoving = 3;
/// How fast the hero runs up the shaft of a pipe zone, as a person sees it.
constexpr float RunSpeed = 2;
/// Every tag that the player heeds, in the scene that it walks each frame.
constexpr std::string_view Heeded[] = {
    Tags::Bat,       Tags::Bullet,     Tags::Rock,  Tags::LightBall,   Tags::SnakeHead,
    Tags::WallSnake, Tags::FishSpikes, Tags::Teeth, Tags::FishTrigger, Tags::PoppedSpikes};
/// What a dash gathers, each worth a pickup.
constexpr std::string_view Pickups[] = {
    Tags::Dot,    Tags::Coin, Tags::Star,    Tags::Scull, Tags::Flag,      Tags::Dice,     Tags::Pick,
    Tags::Letter, Tags::Bomb, Tags::Powerup, Tags::Gem,   Tags::ColorTile, Tags::SnakeFood};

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

} // namespace

namespace pathfinding {

bool IsPartOf(const Node& node, const Node& whole) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (above == &whole)
            return true;
    }
    return false;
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

/// How long the dash takes at this speed.
float TravelOf(const Dash& dash, float speed) {
    float length = 0;
    for (const Leg& leg : dash.legs)
        length += (leg.to - leg.from).length();
    return speed > 0 ? length / speed : 0;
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

} // namespace pathfinding

Pathfinder::Kind Pathfinder::KindOf(const Component& component) {
    const auto [known, added] = _kinds.try_emplace(typeid(component), Kind::Other);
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
    WatchMovers(time, delta);
    WatchBeats(time);
    WatchRocks(time, delta);
    WatchMonkeys(time);
    WatchSnakes(time);
}

Gesture Pathfinder::Choose(const GameplayController& run) {
    if (const auto* gems = run.modeAs<GemsMode>()) {
        if (gems->gemsMoving())
            return Gesture::None;
        const Gesture solved = SolveGems(run.playerController());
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

} // namespace quillrun
