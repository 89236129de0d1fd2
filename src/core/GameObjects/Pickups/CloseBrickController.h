#pragma once

#include "core/GameObjects/Pickups/DotController.h"

namespace quillrun {

/// The ghost of a wall, which turns solid once the hero has passed through it.
class CloseBrickController final : public DotController {
public:
    void setWallIndex(int wallIndex) { _wallIndex = wallIndex; }

private:
    void OnRemove(bool addEffect) override;

    int _wallIndex = 0;
};

extern const Prefab<CloseBrickController> CloseBrickPrefab;

} // namespace quillrun
