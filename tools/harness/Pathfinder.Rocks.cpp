// Monkeys and their rocks. A monkey climbs down into sight, hovers at its place on the screen and lets one
// rock go, which falls ever faster; the player learns how long monkeys hold their rocks and how rocks speed
// up, and foresees from that where each rock comes down.

#include "tools/harness/Pathfinder.h"

#include "core/GameObjects/Hazards/RockController.h"
#include "core/GameObjects/Monkeys/MonkeyController.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Node.h"
#include "engine/Time/Time.h"
#include "tools/harness/PathfinderModels.h"

#include <cmath>

namespace quillrun {

using namespace pathfinding;

namespace {

/// How long the player must watch rocks fall before it knows how they speed up, in seconds.
constexpr double RockLearning = 0.03;
/// A monkey lets its rock go this far below its middle, in world units; the player minds the rock that it
/// may let go within this many seconds, this many seconds apart.
constexpr float MonkeyHand = 0.05f;
constexpr float MonkeyPatience = 0.5f;
constexpr float MonkeyStep = 0.25f;
/// How far off the time that a monkey is due to let go the player may be, in seconds.
constexpr float MonkeySlack = 0.1f;

} // namespace

namespace pathfinding {

bool RockInTheWay(std::span<const Pathfinder::Rock> rocks, float gravity, Vec2 from, Vec2 to, float start,
                  float speed, float stand) {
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

} // namespace pathfinding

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

/// The rocks that may strike the hero: those that fall, and those that the monkeys in sight have yet to let
/// go.
std::vector<Pathfinder::Rock> Pathfinder::RocksToCome() const {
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
    return rocks;
}

} // namespace quillrun
