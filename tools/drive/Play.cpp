#include "tools/drive/Play.h"

#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/Tags.h"
#include "core/Constants/Tiles.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/Snakes/PlayerSnakeController.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Math/Scalar.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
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
        dash.deadly = dash.deadly || IsOneOf(tag, Hazards);
        dash.pickups += IsOneOf(tag, Pickups) ? 1 : 0;
    }
    dash.landing = from + direction * (LongestDash * TileSize);
    dash.unforeseen = true;
    return dash;
}

/// Where the player has stood in this run, and how high it has come.
struct Memory {
    std::map<Vec2i, int> visits;
    int highestRow = std::numeric_limits<int>::min();
};

struct Plan {
    Gesture first = Gesture::None;
    float worth = -std::numeric_limits<float>::infinity();
};

float WorthOf(const Dash& dash, int pickups, int depth, const Memory& memory) {
    if (dash.exit)
        return 1000.0f - static_cast<float>(depth);
    const Vec2i cell = CellOf(dash.landing);
    const auto visited = memory.visits.find(cell);
    const float novelty = visited == memory.visits.end() ? 3.0f : -static_cast<float>(visited->second);
    const float climb = static_cast<float>(std::max(0, cell.y - memory.highestRow)) * 0.5f;
    return static_cast<float>(pickups) + novelty + climb - 0.2f * static_cast<float>(depth);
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
    std::map<Vec2i, bool> seen{{CellOf(hero.position()), true}};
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
                seen.emplace(CellOf(dash.landing), true).second)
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

/// The free way that brings the head nearest to the food; the freest one when none comes nearer.
Gesture SteerSnake(const Node& head) {
    const Vec2 food = NearestFood(head.position());
    Gesture choice = Gesture::None;
    float best = std::numeric_limits<float>::infinity();
    for (const Gesture swipe : Swipes) {
        const Vec2 direction = DirectionOf(swipe);
        const auto wall = Physics::Raycast(head.position() + direction * TileHalfSize, direction,
                                           LongestDash * TileSize, SnakeStoppers);
        const float room = wall ? wall->distance : LongestDash * TileSize;
        if (room < TileSize)
            continue;
        const float distance = (head.position() + direction * TileSize - food).length() - room * 1e-3f;
        if (distance < best) {
            best = distance;
            choice = swipe;
        }
    }
    return choice;
}

} // namespace

void PlayRun(Driver& driver, double seconds) {
    driver.RunUntil("a run", [] { return GameplayController::Instance() && TakesTouches(); });
    const Ref<GameplayController> run = GameplayController::Instance();
    const auto over = [&] { return !run || run->stageCompleted() || !run->playerAlive(); };
    Memory memory;
    Gesture lastTurn = Gesture::None;
    for (std::int64_t frame = std::llround(seconds * Driver::FramesPerSecond); frame > 0 && !over();
         --frame) {
        if (!TakesTouches()) {
            driver.RunFrames();
            continue;
        }
        if (const auto* snake = run->node().GetInChildren<PlayerSnakeController>()) {
            const Gesture turn = SteerSnake(snake->node());
            if (turn != Gesture::None && turn != lastTurn) {
                lastTurn = turn;
                driver.Swipe(DirectionOf(turn));
                continue;
            }
        } else if (const PlayerController& hero = run->playerController(); hero.Stopped()) {
            const Vec2i cell = CellOf(hero.position());
            ++memory.visits[cell];
            memory.highestRow = std::max(memory.highestRow, cell.y);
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
