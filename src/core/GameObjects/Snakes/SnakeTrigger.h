#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

/// The tile that lets loose a chasing snake. It holds the start of that snake's path, which ends on the tile
/// itself.
class SnakeTrigger final : public GameSuperObject {
public:
    void AddPoint(Vec2 point) { _points.push_back(point); }
    const std::vector<Vec2>& points() const { return _points; }

private:
    void OnReset() override { _points.clear(); }

    std::vector<Vec2> _points;
};

extern const Prefab<SnakeTrigger> SnakeTriggerPrefab;

} // namespace quillrun
