#pragma once

#include "core/Gameplay/Modes/ArenaMode.h"

#include <span>

namespace quillrun {

class PlayerSnakeController;

/// The player steers a snake round an arena, to one piece of food after another, until it crashes.
class SnakeMode final : public ArenaMode {
public:
    SnakeMode(StageInfo stageInfo, int foodIndex)
        : ArenaMode(std::move(stageInfo)), _snakeFoodIndex(foodIndex) {}

    PlayerSnakeController& snake() const { return *_snake; }
    /// Reports the meal and serves the next, on none of these places.
    void ProcessPlayerSnakeFoodCollection(std::span<const Vec2> exclude);

    void InitializePlayer() override;
    bool playerAlive() const override;
    bool ProcessGesture(Gesture gesture) override;
    void OnGatesClosed() override;

private:
    void AddSnakeFoodExcludePositions(std::span<const Vec2> exclude) const;

    int _snakeFoodIndex;
    Ref<PlayerSnakeController> _snake;
};

} // namespace quillrun
