#pragma once

#include "engine/Math/Vec2.h"

#include <vector>

namespace quillrun {

/// The corners that a chasing snake has to follow, and the one that it is heading for.
class SnakePath {
public:
    void Restart(Vec2 start);
    /// A return to a point still ahead cuts out the loop, and a straight run keeps only its ends.
    void Add(Vec2 point);

    const std::vector<Vec2>& points() const { return _points; }
    /// The number of points still to be reached.
    int remaining() const { return static_cast<int>(_points.size()) - _index; }
    /// Only while any remain.
    Vec2 target() const { return _points[_index]; }
    bool IsAtTarget(Vec2 position) const;
    void Advance() { ++_index; }

private:
    std::vector<Vec2> _points;
    int _index = 0;
};

} // namespace quillrun
