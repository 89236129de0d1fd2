// Wall snakes: what the player learns of them as they slide through the rows of wall, and whether a body
// comes over the hero on its way.

#include "tools/harness/Pathfinder.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/WallSnakes/SnakePartController.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Node.h"
#include "engine/Time/Time.h"
#include "tools/harness/PathfinderModels.h"

#include <cmath>
#include <limits>

namespace quillrun {

using namespace pathfinding;

namespace {

/// How far off the time that a wall snake sets out along a row the player may be, in seconds.
constexpr float SnakeSlack = 0.1f;

} // namespace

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

} // namespace quillrun
