// The hazards that move, and the common beats. The player learns how bats, bullets and the like move by
// watching them from frame to frame, where the cannons fire from and how often, when the fishes' spikes come
// out, and when the boss lets its drops go, and foresees from that whether they come in the hero's way.

#include "tools/harness/Pathfinder.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Bosses/BossController.h"
#include "core/GameObjects/Bosses/BossShotController.h"
#include "core/GameObjects/Hazards/CannonController.h"
#include "core/GameObjects/Hazards/RockController.h"
#include "core/Gameplay/LavaController.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Node.h"
#include "engine/Time/Time.h"
#include "tools/harness/PathfinderModels.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace quillrun {

using namespace pathfinding;

namespace {

/// How far ahead the player foresees the way of something that moves, in seconds: movers turn at walls.
constexpr float Foresight = 1.5f;
/// The hazards that move, and whose way the player foresees.
constexpr std::string_view Movers[] = {Tags::Bat,       Tags::Bullet,     Tags::Rock, Tags::LightBall,
                                       Tags::SnakeHead, Tags::FishSpikes, Tags::Teeth};
/// A mover that jumps further between two looks has been taken from the pool anew.
constexpr float LongestStep = 3 * TileSize;
/// How far from a cannon's centre its bullets come out, in tiles.
constexpr float MuzzleDistance = 0.9f;
/// How far off a cannon that the player has seen fire is still minded, in world units.
constexpr float GunRange = 20 * TileSize;
/// Bullets seen closer together than this come from one beat.
constexpr double MinBeatGap = 0.3;
/// A beat this late, in seconds, has not come.
constexpr double BeatSlack = 0.3;
/// While a beat is not known, a bullet is foreseen this often, in seconds, so that bullets close the way.
constexpr float UnknownBeatStep = 0.1f;
/// A gap between sightings shorter than this share of the beat that the player knew shows the true beat.
constexpr float ShorterBeat = 0.9f;
/// How near a fish is too near, in world units, and for how long after a beat the spikes are out, with a
/// margin on either side, in seconds.
constexpr float FishReach = 0.16f + TileHalfSize;
constexpr float SpikesOut = 1.0f;
constexpr double SpikesDelay = 0.15;
/// How finely the player weighs a wait for the spikes to go in, and how long before the lava comes it must
/// be on its way, in seconds.
constexpr float SpikesStep = 1.0f / 60;
constexpr float LavaMargin = 0.3f;
/// A drop falls through walls, ever faster: the hero keeps out of the column under one, and crosses it
/// only while a falling one is still this far above, in world units.
constexpr float DropReach = TileSize;
constexpr float DropClearance = 6 * TileSize;
/// How long before the boss's beat the drops that wait are minded, in seconds.
constexpr float DropWarning = 1;
/// Two sightings further apart than this are not one beat after the other.
constexpr double LongestBeat = 5;
/// A boss's beat is slower than the others.
constexpr double LongestDropBeat = 20;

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

} // namespace

namespace pathfinding {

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

bool Meets(const Mover& mover, Vec2 from, Vec2 to, float start, float speed, float stand) {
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

std::vector<Drop> DropsToMind(std::span<const BossController* const> bosses,
                              std::span<const BossShotController* const> shots,
                              const Pathfinder::Beat& beat) {
    // Drops that wait count only when the boss is about to let them go: it winds up, or its beat is near. The
    // beat is only roughly known, so one that is late is still due.
    const bool dropsDue =
        std::ranges::any_of(
            bosses,
            [](const BossController* boss) { return boss->state() == BossController::State::Attack; }) ||
        (beat.period > 0 && beat.period - static_cast<float>(Time::now() - beat.last) < DropWarning);
    std::vector<Drop> drops;
    for (const BossShotController* shot : shots) {
        if (shot->activated() || dropsDue)
            drops.push_back({shot->node().position(), shot->activated()});
    }
    return drops;
}

bool MeetsSpikes(Vec2 fish, Vec2 from, Vec2 to, float start, float speed, const Pathfinder::Beat& beat,
                 float stand) {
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

} // namespace pathfinding

/// Each mover's velocity shows from one look to the next; a bullet seen for the first time teaches the player
/// about the cannons.
void Pathfinder::WatchMovers(double time, float delta) {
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
    std::erase_if(_newBullets, [&](const auto& bullet) { return !_movers.contains(bullet.first); });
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

/// The bullets of the next beats, from every cannon that the player has seen fire, and from every cannon in
/// sight, which fires the way that its mouth looks; none under a freeze.
std::vector<Mover> Pathfinder::ComingBullets(Vec2 hero, bool frozen) {
    std::vector<Mover> coming;
    std::erase_if(_guns, [&](const Mover& gun) { return (gun.position - hero).length() > GunRange; });
    std::vector<Mover> guns = _guns;
    for (const CannonController* cannon : _sight.cannons) {
        if ((cannon->node().position() - hero).length() <= GunRange)
            guns.push_back(GunOf(cannon->node()));
    }
    // Until the player knows when the cannons fire next, any of them may fire at any moment.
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
    return coming;
}

/// The boss's drops and the fishes' spikes come on beats of their own, which the player learns from when they
/// come; it forgets when the fishes or the cannons strike next once their beat is late.
void Pathfinder::WatchBeats(double time) {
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

} // namespace quillrun
