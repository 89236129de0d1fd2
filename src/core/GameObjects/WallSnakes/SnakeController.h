#pragma once

#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/WallSnakes/SnakeLine.h"

namespace quillrun {

class SnakePartController;

/// A long snake that slides through rows of wall, one after another and each after a warning. It shows, and
/// kills, only on the open tiles of a row: each of those has a part, which is a child of its node.
class SnakeController final : public GameSuperObject {
public:
    /// Starts a snake under the run's node. Rows without a first brick or an open tile are left out; with no
    /// row left there is no snake.
    static SnakeController* AddSnakes(Node& parent, std::vector<SnakeLine> lines);

private:
    struct PartInfo {
        Ref<SnakePartController> controller;
        /// From the start of the row to the edge at which the snake enters the tile.
        float offset;
        /// Whether a brick lies before it, and after it.
        bool startsRun;
        bool endsRun;
    };

    void OnReset() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnRemove(bool addEffect) override;

    void CancelAttack();
    void SetUpRow();
    void Advance(float distance);
    void Breach() const;

    std::vector<SnakeLine> _lines;
    std::vector<PartInfo> _snakeParts;
    std::size_t _cycleIndex = 0;
    /// From the start of the row to the snake's nose.
    float _path = 0;
    float _attackDelay = 0;
    float _moveSoundVolume = 0;
    float _shakeScreenTimer = 0;
    /// Counts frames of the body's animation.
    float _frameClock = 0;
};

extern const Prefab<SnakeController> SnakePrefab;

} // namespace quillrun
