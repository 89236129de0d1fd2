/*
 * Maps between the offsets of a carrier's parts in pose 0 and the cells that they cover in another
 * pose, by quarter turns for a rotor and by a slide along the axis for a platform.
 */
#include "tools/prover/Carrier.h"

#include "core/StagesGenerator/StageInfo.h"

namespace quillrun {

namespace {

constexpr int QuartersInTurn = 4;

// Clockwise with y upwards: (1, 0) becomes (0, -1).
Vec2i Turned(Vec2i offset, int quarters) {
    for (int i = 0; i < quarters; ++i)
        offset = {offset.y, -offset.x};
    return offset;
}

} // namespace

Vec2i Carrier::CellOf(Vec2i offset, int pose) const {
    return origin + (turns() ? Turned(offset, pose) : offset + axis * pose);
}

// Undoes CellOf: from pose 1, a rotor turns three quarters more, back to pose 0.
Vec2i Carrier::OffsetOf(Vec2i cell, int pose) const {
    return turns() ? Turned(cell - origin, QuartersInTurn - pose) : cell - origin - axis * pose;
}

LevelTileType Carrier::TileAt(Vec2i cell, int pose) const {
    const auto part = parts.find(OffsetOf(cell, pose));
    if (part == parts.end())
        return LevelTileType::None;
    LevelTileType tile = part->second;
    for (int i = 0; turns() && i < pose; ++i)
        tile = StageInfo::RotatedTileCW(tile);
    return tile;
}

float Carrier::radius() const {
    float farthest = 0;
    for (const auto& [offset, tile] : parts)
        farthest = std::max(farthest, offset.ToVec2().length());
    return farthest;
}

} // namespace quillrun
