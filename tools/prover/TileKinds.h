#pragma once

#include "core/Interfaces/Gesture.h"
#include "core/StagesGenerator/LevelTileType.h"

#include <array>
#include <optional>

namespace quillrun {

/// The codes of a light-ball or wall-snake group lie this far from those of the group before.
constexpr int GroupStride = 12;
constexpr int GroupsCount = 6;
constexpr int PortalPairsCount = 7;

inline constexpr std::array Swipes = {Gesture::SwipeUp, Gesture::SwipeLeft, Gesture::SwipeRight,
                                      Gesture::SwipeDown};

/// One cell in the direction of a swipe.
constexpr Vec2i StepOf(Gesture swipe) {
    const Vec2 direction = DirectionOf(swipe);
    return {static_cast<int>(direction.x), static_cast<int>(direction.y)};
}

/// One cell from `from` towards `to`; nothing unless they differ and share a row or a column.
std::optional<Vec2i> StepTowards(Vec2i from, Vec2i to);

/// What the prover needs to know about a tile code.
namespace TileKinds {

/// Stops a dash, whatever the levers say.
bool IsBlock(LevelTileType tile);
/// Kills a hero who dashes into it.
bool IsDeadly(LevelTileType tile);
/// Stops bats, bullets and platforms.
bool IsSolid(LevelTileType tile);
/// Counts among the stage's dots.
bool IsDot(LevelTileType tile);
bool IsMonkeysTrigger(LevelTileType tile);

/// From 0.
std::optional<int> PortalPair(LevelTileType tile);
/// From 0, when the tile plays the part that `first` plays in the first group.
std::optional<int> GroupOf(LevelTileType tile, LevelTileType first);
LevelTileType InGroup(LevelTileType first, int group);

/// The diagonal that it is open to.
std::optional<Vec2i> TrampolineFacing(LevelTileType tile);
std::optional<Vec2i> CannonFacing(LevelTileType tile);
std::optional<Vec2i> BatFacing(LevelTileType tile);
std::optional<Vec2i> PlatformFacing(LevelTileType tile);

} // namespace TileKinds

} // namespace quillrun
