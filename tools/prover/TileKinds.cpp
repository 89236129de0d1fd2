/*
 * Sorts tile codes into the kinds and directions that the prover reasons with. Groups and portal
 * pairs are read from a code's distance to the first of its series, so they hold only while the
 * enum keeps its spacing. Cannon, bat and platform directions come from lists that must follow the
 * order of Swipes.
 */
#include "tools/prover/TileKinds.h"

namespace quillrun {

namespace {

using enum LevelTileType;

/// The codes are in the order of Swipes.
std::optional<Vec2i> FacingAmong(LevelTileType tile, const std::array<LevelTileType, 4>& codes) {
    // The place in `codes` is the place in Swipes: the third code gives SwipeRight.
    const auto found = std::ranges::find(codes, tile);
    return found == codes.end() ? std::nullopt : std::optional(StepOf(Swipes[found - codes.begin()]));
}

int Above(LevelTileType tile, LevelTileType first) {
    return static_cast<int>(tile) - static_cast<int>(first);
}

} // namespace

std::optional<Vec2i> StepTowards(Vec2i from, Vec2i to) {
    // Both equal means the same cell, and neither means no shared line; both cases give nothing.
    // From (2, 5) to (2, 1) the answer is (0, -1).
    if ((from.x == to.x) == (from.y == to.y))
        return std::nullopt;
    return Vec2i{std::clamp(to.x - from.x, -1, 1), std::clamp(to.y - from.y, -1, 1)};
}

bool TileKinds::IsBlock(LevelTileType tile) {
    // GroupOf answers an optional, which is true even when it holds group 0.
    return tile == Wall || tile == MSpikes || tile == Fish || tile == RotationCW || tile == RotationCCW ||
           CannonFacing(tile) || GroupOf(tile, SnakeEnter1) || GroupOf(tile, SnakeExit1);
}

bool TileKinds::IsDeadly(LevelTileType tile) {
    return tile == Spikes || tile == BonusWall || tile == BonusTeethLeft || tile == BonusTeethRight ||
           GroupOf(tile, LightBall1);
}

bool TileKinds::IsSolid(LevelTileType tile) {
    return IsBlock(tile) || tile == Spikes || tile == BonusWall;
}

bool TileKinds::IsDot(LevelTileType tile) {
    return tile == Coin || tile == LevelTileType::Dot || IsMonkeysTrigger(tile) ||
           GroupOf(tile, SnakeTrigger1);
}

bool TileKinds::IsMonkeysTrigger(LevelTileType tile) {
    return tile >= MonkeysTrigger1 && tile <= MonkeysTrigger3;
}

std::optional<int> TileKinds::PortalPair(LevelTileType tile) {
    // The two series share their numbers: two above PortalH1 and two above PortalV1 are both pair
    // 2.
    for (const LevelTileType first : {PortalH1, PortalV1})
        if (const int pair = Above(tile, first); pair >= 0 && pair < PortalPairsCount)
            return pair;
    return std::nullopt;
}

std::optional<int> TileKinds::GroupOf(LevelTileType tile, LevelTileType first) {
    const int above = Above(tile, first);
    // With a stride of 12, a code 24 above `first` is in group 2, one 25 above plays another part,
    // and one 72 above would be group 6, past the last.
    if (above < 0 || above % GroupStride != 0 || above / GroupStride >= GroupsCount)
        return std::nullopt;
    return above / GroupStride;
}

// Undoes GroupOf for groups 0 to 5, without checking the range itself.
LevelTileType TileKinds::InGroup(LevelTileType first, int group) {
    return static_cast<LevelTileType>(static_cast<int>(first) + group * GroupStride);
}

std::optional<Vec2i> TileKinds::TrampolineFacing(LevelTileType tile) {
    switch (tile) {
    case TramplinDR: return Vec2i{1, -1};
    case TramplinDL: return Vec2i{-1, -1};
    case TramplinUR: return Vec2i{1, 1};
    case TramplinUL: return Vec2i{-1, 1};
    default: return std::nullopt;
    }
}

std::optional<Vec2i> TileKinds::CannonFacing(LevelTileType tile) {
    return FacingAmong(tile, {CannonUp, CannonLeft, CannonRight, CannonDown});
}

std::optional<Vec2i> TileKinds::BatFacing(LevelTileType tile) {
    return FacingAmong(tile, {BatUp, BatLeft, BatRight, BatDown});
}

std::optional<Vec2i> TileKinds::PlatformFacing(LevelTileType tile) {
    return FacingAmong(tile, {PlatformUp, PlatformLeft, PlatformRight, PlatformDown});
}

} // namespace quillrun
