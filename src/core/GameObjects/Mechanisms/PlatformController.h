#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

#include <optional>

namespace quillrun {

class PlatformBrickController;

/// A group of bricks that shuttles between obstacles and rests at each end. It stops for a hero who stands in
/// its way, catches one who dashes across it, and carries whoever has landed on it.
class PlatformController final : public GameSuperObject {
public:
    Vec2 moveDirection() const { return _moveDirection; }
    /// A platform begins with a rest and turns round after each, so its first move goes against this.
    void setMoveDirection(Vec2 direction) { _moveDirection = direction; }
    /// The cells of its bricks, counted from its node. Takes effect at the next Reset.
    void setShape(std::vector<Vec2i> cells) { _shape = std::move(cells); }
    bool HasBrickAt(Vec2i cell) const;
    /// Backs off as far as it must for the hero to fit between this brick and a wall ahead.
    void MakeRoomBefore(const Node& brick);

private:
    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

    void TurnBelt();
    /// The shortened move, if a brick or the riding hero would run into something within `distance`.
    std::optional<Vec2> FindStop(float distance) const;
    void CatchDashingHero(float distance);

    std::vector<Vec2i> _shape{{0, 0}};
    std::vector<Ref<PlatformBrickController>> _bricks;
    FlipBook _belt{"run/mechanisms/platform", 20};
    Vec2 _moveDirection = Direction::Up;
    float _moveDelay = 0;
};

extern const Prefab<PlatformController> PlatformPrefab;

} // namespace quillrun
