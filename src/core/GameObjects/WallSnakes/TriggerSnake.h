#pragma once

#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/WallSnakes/SnakeLine.h"

namespace quillrun {

/// The tile that starts a stage's wall snake, once.
class TriggerSnake final : public GameSuperObject {
public:
    static TriggerSnake& Template(Node& root);

    void setSnakeLine(SnakeLine line) { _snakeLine = std::move(line); }

private:
    void WhenContactEnters(Node& other) override;

    SnakeLine _snakeLine;
};

extern const Prefab<TriggerSnake> TriggerSnakePrefab;

} // namespace quillrun
