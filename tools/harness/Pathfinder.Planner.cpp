// The dash planner: at each landing the player weighs the landings a few dashes ahead with what every model
// foresees of them, and chooses the first swipe towards the best, or a wait, or a flight.

#include "tools/harness/Pathfinder.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Mechanisms/PlatformBrickController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/LavaController.h"
#include "engine/Scene/Node.h"
#include "engine/Time/Time.h"
#include "tools/harness/PathfinderModels.h"

#include <cmath>
#include <limits>
#include <utility>

namespace quillrun {

using namespace pathfinding;

namespace {

/// How many dashes the player thinks ahead.
constexpr int LookAhead = 7;
/// What the player makes of a landing, in pickups: an exit outweighs all else, a place not yet seen is worth
/// a few pickups, each row above the highest yet half of one, and each dash it takes to get there a fifth.
/// A tile where spikes will pop out is worth standing on only when nothing else is left.
constexpr float ExitWorth = 1000;
constexpr float NoveltyWorth = 3;
constexpr float ClimbWorth = 0.5f;
constexpr float DashCost = 0.2f;
constexpr float TrapCost = 20;
/// Rising lava: a landing fewer rows above where it will be costs this much a row.
constexpr float LavaFear = 2;
constexpr float SafeRows = 14;
/// How long the hero may wait for a mover to pass before the lava reaches it, in seconds.
constexpr float LavaPatience = 1;
/// A rock that falls on a landing sooner than this after the hero gets there leaves it no time to wait, in
/// seconds.
constexpr float RockTrapTime = 1.5f;
/// The hero does not wait for a way on to clear where a rock strikes within this many seconds, in seconds:
/// the rock that would clear the way may be the one that falls there.
constexpr float RockThreat = 2;
/// How far ahead the player weighs a flight from a place about to be struck, in seconds.
constexpr float FleeHorizon = 1.5f;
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
/// How long the player waits to see what a monkey does, before it has seen one let go, in seconds.
constexpr double MonkeyWait = 1;

/// The hero stands on its feet, which point the way of its rotation, and cannot dash into what is under them,
/// even when that has gone.
bool StandsOn(const Node& hero, Vec2 direction) {
    const float heading = direction.x != 0 ? direction.x * -90 : direction.y * 90 - 90;
    return std::abs(WrapDegrees(hero.rotation() - heading) - 180) < 1;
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

} // namespace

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
    // Under a freeze, which all can see, cannons and fishes keep still.
    const bool frozen = run.isFrozen();
    const std::vector<Mover> coming = ComingBullets(hero.position(), frozen);
    // Monkeys' rocks are weighed by how they fall, not by the column alone.
    const std::vector<Rock> rocks = RocksToCome();
    const std::vector<Drop> drops = DropsToMind(_sight.bosses, _sight.shots, _dropBeat);
    // A boss hangs its drops level with the hero, so under one the hero does not stop to wait.
    const bool underBoss = !_sight.bosses.empty();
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
