/*
 * Stores the trail and the index of its target, and shortens the part still ahead as points come
 * in.
 */
#include "core/GameObjects/Snakes/SnakePath.h"

namespace quillrun {

namespace {

bool Near(float a, float b) {
    constexpr float Tolerance = 0.01f;
    return std::abs(a - b) < Tolerance;
}

bool Near(Vec2 a, Vec2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

bool InLine(Vec2 point, Vec2 a, Vec2 b) {
    return (Near(point.x, a.x) && Near(point.x, b.x)) || (Near(point.y, a.y) && Near(point.y, b.y));
}

} // namespace

void SnakePath::Restart(Vec2 start) {
    _points = {start};
    _index = 0;
}

void SnakePath::Add(Vec2 point) {
    const int count = static_cast<int>(_points.size());
    int same = count - 1;
    while (same >= _index && !Near(_points[same], point))
        --same;

    // With (0, 0), (3, 0), (3, 2) and the second as target, a new (3, 0) leaves (0, 0), (3, 0).
    // With only (0, 0), (3, 0), a new (5, 0) leaves (0, 0), (5, 0).
    if (same >= _index)
        _points.resize(same);
    else if (count >= 2 && InLine(point, _points[count - 1], _points[count - 2]))
        _points.pop_back();
    _points.push_back(point);
}

bool SnakePath::IsAtTarget(Vec2 position) const {
    return remaining() > 0 && Near(position, target());
}

} // namespace quillrun
