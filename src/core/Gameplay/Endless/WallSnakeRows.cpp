/*
 * Turns the open tiles of a section's rows into lines for a wall snake. One function casts a ray
 * across a row and reads the gaps between neighbouring bricks, the other draws how many rows there
 * are, where they start and how far apart they lie, and measures each. Direction flips from row to
 * row, so the snake goes back and forth.
 */
#include "core/Gameplay/Endless/WallSnakeRows.h"

#include "core/Constants/ForZone.h"
#include "core/Constants/GameplayConstants.h"
#include "core/Constants/PhysicsLayer.h"
#include "core/GameObjects/Walls/WallController.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"

namespace quillrun {

namespace {

/// From the middle of a section to well outside it.
constexpr float Reach = 1;
constexpr int LowestFirstRow = 6;
constexpr int HighestFirstRow = 8;

} // namespace

SnakeLine MeasureSnakeLine(Vec2 centre, Vec2 direction) {
    const auto hits =
        Physics::RaycastAll(centre - direction * Reach, direction, 2 * Reach, Layers(PhysicsLayer::Walls));
    SnakeLine line{.direction = direction};
    // Each step compares a hit with the one before it, so a row with fewer than two hits yields no
    // gaps.
    for (std::size_t i = 1; i < hits.size(); ++i) {
        const Node& brick = *hits[i - 1].node;
        // Bricks three tiles apart have two open tiles between them: 3 - 1 = 2.
        const int openTiles =
            RoundToInt(std::abs(hits[i].node->position().x - brick.position().x) / TileSize) - 1;
        // A 0 stands for bricks between gaps, a 1 for an open tile. Bricks at columns 0, 1, 4, 5
        // and 7 give 1 1 0 0 1, with the brick at column 1 as the first.
        if (!line.gaps.empty())
            line.gaps.push_back(0);
        else if (openTiles > 0)
            line.firstBrick = brick.Get<WallController>();
        line.gaps.insert(line.gaps.end(), std::max(openTiles, 0), 1);
    }
    // Bricks after the last gap leave zeros that lead to no further opening, so they are dropped.
    while (!line.gaps.empty() && line.gaps.back() == 0)
        line.gaps.pop_back();
    return line;
}

std::vector<SnakeLine> DrawWallSnakeRows(Vec2 start, int zoneIndex) {
    const auto& constants = GameplayConstants::Instance();
    Vec2 direction = Random::Value() > 0.5f ? Direction::Left : Direction::Right;
    int row = Random::Range(LowestFirstRow, HighestFirstRow + 1);
    const int count =
        Random::Range(constants.snakeCyclesMin, ForZone(constants.snakeCyclesMax, zoneIndex) + 1);
    const int spacing = Random::Range(constants.snakeOffsetMin, constants.snakeOffsetMax + 1);

    std::vector<SnakeLine> lines;
    for (; std::ssize(lines) < count; row += spacing, direction = -direction)
        lines.push_back(MeasureSnakeLine(start + Vec2{0, static_cast<float>(row) * TileSize}, direction));
    return lines;
}

} // namespace quillrun
