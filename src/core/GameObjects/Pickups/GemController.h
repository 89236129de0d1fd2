#pragma once

#include "core/GameObjects/Pickups/DotController.h"
#include "core/Interfaces/Gesture.h"

namespace quillrun {

/// A gem of a Gems run, where a swipe slides all gems and the hero stands still. A good one is to be slid
/// into the hero; a bad one kills.
class GemController final : public DotController {
public:
    explicit GemController(bool bad) : _bad(bad) {}

    bool isGood() const { return !_bad; }
    bool isStopped() const { return _moveDirection == Vec2{}; }
    /// True when it starts to slide.
    bool ProcessSwipe(Gesture gesture);

private:
    void OnReset() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

    bool CanStartMoveInDirection(Vec2 direction) const;
    /// Where this gem must stop if the line of gems that it ends meets a wall within `distance`.
    std::optional<Vec2> FindStop(Vec2 direction, float distance) const;

    bool _bad;
    Vec2 _moveDirection;
};

extern const Prefab<GemController> GemGoodPrefab;
extern const Prefab<GemController> GemBadPrefab;

} // namespace quillrun
