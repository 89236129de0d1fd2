#include "tools/drive/Play.h"

#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/Constants/Tiles.h"
#include "core/GameObjects/Pickups/GemController.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Snakes/PlayerSnakeController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/Modes/GemsMode.h"
#include "engine/Math/Scalar.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "engine/Time/Time.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace quillrun {
namespace {

constexpr std::array Swipes{Gesture::SwipeUp, Gesture::SwipeLeft, Gesture::SwipeRight, Gesture::SwipeDown};
/// What stops a dash, and what the snake must not run into.
constexpr LayerMask DashStoppers = Layers(PhysicsLayer::Walls, PhysicsLayer::Platforms);
constexpr LayerMask SnakeStoppers = Layers(PhysicsLayer::Walls, PhysicsLayer::Snakes);
/// In tiles: no stage is wider, and a section is far shorter.
constexpr float LongestDash = 60;
/// How many dashes the player thinks ahead, and how many landings it weighs at most.
constexpr int LookAhead = 4;
constexpr std::size_t MostLandings = 400;
/// What the player makes of a landing, in pickups: an exit outweighs all else, a place not yet seen is worth
/// a few pickups, each row above the highest yet half of one, and each dash it takes to get there a fifth.
constexpr float ExitWorth = 1000;
constexpr float NoveltyWorth = 3;
constexpr float ClimbWorth = 0.5f;
constexpr float DashCost = 0.2f;
/// Between two ways that come equally near the food, the snake takes the freer one.
constexpr float RoomWorth = 1e-3f;

constexpr std::string_view Hazards[] = {
    Tags::Lava,  Tags::Spikes, Tags::PoppedSpikes, Tags::FishSpikes, Tags::Bat,       Tags::Bullet,
    Tags::Teeth, Tags::Rock,   Tags::WallSnake,    Tags::SnakeHead,  Tags::SnakeTail, Tags::LightBall};
constexpr std::string_view Pickups[] = {
    Tags::Dot,    Tags::Coin, Tags::Star,    Tags::Scull, Tags::Flag,      Tags::Dice,      Tags::Pick,
    Tags::Letter, Tags::Bomb, Tags::Powerup, Tags::Gem,   Tags::ColorTile, Tags::SnakeFood, Tags::BonusDoor};

bool IsOneOf(std::string_view tag, std::span<const std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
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

/// What one dash from a place would come to, as far as the world shows it now.
struct Dash {
    Vec2 landing;
    int pickups = 0;
    bool deadly = false;
    bool exit = false;
    /// It meets a portal or a trampoline, and so goes on beyond where the player can foresee.
    bool unforeseen = false;
};

Dash Foresee(const Node& hero, Vec2 from, Vec2 direction) {
    Dash dash{from};
    for (const RayHit& hit : Physics::RaycastAll(from, direction, LongestDash * TileSize, AllLayers)) {
        if (IsPartOf(*hit.node, hero) || hit.node->tag() == Tags::PlayerTrail ||
            hit.node->tag() == Tags::Checkpoint)
            continue;
        const std::string_view tag = hit.node->tag();
        dash.deadly = dash.deadly || IsOneOf(tag, Hazards);
        const bool solid = (Layers(hit.node->layer()) & DashStoppers) != 0;
        if (solid && tag != Tags::Ice) {
            const int tiles = std::max(0, RoundToInt((hit.distance - TileHalfSize) / TileSize));
            dash.landing = from + direction * (static_cast<float>(tiles) * TileSize);
            return dash;
        }
        if (tag == Tags::Portal || tag == Tags::Trampoline) {
            dash.landing = hit.point;
            dash.unforeseen = true;
            return dash;
        }
        dash.exit = dash.exit || tag == Tags::Exit || tag == Tags::ZoneExit;
        dash.pickups += IsOneOf(tag, Pickups) ? 1 : 0;
    }
    dash.landing = from + direction * (LongestDash * TileSize);
    dash.unforeseen = true;
    return dash;
}

/// Where the player has stood in this run, and how high it has come.
struct Memory {
    std::map<Vec2i, int> visits;
    int highestRow = 0;

    void Stand(Vec2i cell) {
        highestRow = visits.empty() ? cell.y : std::max(highestRow, cell.y);
        ++visits[cell];
    }
};

struct Plan {
    Gesture first = Gesture::None;
    float worth = -std::numeric_limits<float>::infinity();
};

float WorthOf(const Dash& dash, int pickups, int depth, const Memory& memory) {
    const float cost = DashCost * static_cast<float>(depth);
    if (dash.exit)
        return ExitWorth - cost;
    const Vec2i cell = CellOf(dash.landing);
    const auto visited = memory.visits.find(cell);
    const float novelty =
        visited == memory.visits.end() ? NoveltyWorth : -static_cast<float>(visited->second);
    const float climb = static_cast<float>(std::max(0, cell.y - memory.highestRow)) * ClimbWorth;
    return static_cast<float>(pickups) + novelty + climb - cost;
}

/// Breadth first over the landings, a few dashes deep; the best of them names the first swipe.
Gesture ChooseSwipe(const Node& hero, bool running, const Memory& memory) {
    struct Landing {
        Vec2 place;
        Gesture first;
        int pickups;
        int depth;
    };
    std::vector<Landing> queue{{hero.position(), Gesture::None, 0, 0}};
    std::set<Vec2i> seen{CellOf(hero.position())};
    Plan best;
    for (std::size_t next = 0; next < queue.size() && queue.size() < MostLandings; ++next) {
        const Landing from = queue[next];
        for (const Gesture swipe : Swipes) {
            // Up the shaft of a pipe zone a swipe only changes lanes.
            if (running && DirectionOf(swipe).y != 0)
                continue;
            const Dash dash = Foresee(hero, from.place, DirectionOf(swipe));
            if (dash.deadly || CellOf(dash.landing) == CellOf(from.place))
                continue;
            const Gesture first = from.first == Gesture::None ? swipe : from.first;
            const int pickups = from.pickups + dash.pickups;
            if (const float worth = WorthOf(dash, pickups, from.depth + 1, memory); worth > best.worth)
                best = {first, worth};
            if (!dash.exit && !dash.unforeseen && from.depth + 1 < LookAhead &&
                seen.insert(CellOf(dash.landing)).second)
                queue.push_back({dash.landing, first, pickups, from.depth + 1});
        }
    }
    return best.first;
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
        return best != Gesture::None ? best : Swipes[static_cast<std::size_t>(_guesses++) % Swipes.size()];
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
    int _guesses = 0;
};

GemsBoard BoardOf(const PlayerController& hero) {
    GemsBoard::Gems gems;
    for (const GemController* gem : Scene::FindAll<GemController>())
        gems.push_back({CellOf(gem->node().position() - hero.position()), gem->isGood()});
    return {hero.position(), std::move(gems)};
}

} // namespace

void PlayRun(Driver& driver, double seconds) {
    driver.RunUntil("a run", [] { return GameplayController::Instance() && TakesTouches(); });
    const Ref<GameplayController> run = GameplayController::Instance();
    const auto over = [&] { return !run || run->stageCompleted() || !run->playerAlive(); };
    Memory memory;
    Gesture lastTurn = Gesture::None;
    for (const std::int64_t end = Time::frame() + std::llround(seconds * Driver::FramesPerSecond);
         Time::frame() < end && !over();) {
        if (!TakesTouches()) {
            driver.RunFrames();
            continue;
        }
        if (const auto* gems = run->modeAs<GemsMode>()) {
            if (!gems->gemsMoving()) {
                driver.Swipe(DirectionOf(BoardOf(run->playerController()).Solve()));
                continue;
            }
        } else if (const auto* snake = run->node().GetInChildren<PlayerSnakeController>()) {
            const Gesture turn = SteerSnake(snake->node());
            if (turn != Gesture::None && turn != lastTurn) {
                lastTurn = turn;
                driver.Swipe(DirectionOf(turn));
                continue;
            }
        } else if (const PlayerController& hero = run->playerController(); hero.Stopped()) {
            memory.Stand(CellOf(hero.position()));
            if (const Gesture swipe = ChooseSwipe(hero.node(), hero.running(), memory);
                swipe != Gesture::None) {
                driver.Swipe(DirectionOf(swipe));
                continue;
            }
        }
        driver.RunFrames();
    }
}

} // namespace quillrun
