#pragma once

#include "core/GameObjects/InPlay.h"

namespace quillrun {

class LightBallController;

/// The rune that wakes a light ball when the hero takes it.
class LightBallTriggerController final : public GameSuperObject {
public:
    static LightBallTriggerController& Template(Node& root);

    /// Null for a trigger without a ball. The link ends when the ball leaves play, even if the pool hands the
    /// same object out again for another ball.
    void setLightBall(LightBallController* lightBall) { _lightBall = lightBall; }

private:
    void OnRemove(bool addEffect) override;

    InPlay<LightBallController> _lightBall;
};

extern const Prefab<LightBallTriggerController> LightBallTriggerPrefab;

} // namespace quillrun
