#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class LightBallController;

/// The rune that wakes a light ball when the hero takes it.
class LightBallTriggerController final : public GameSuperObject {
public:
    static LightBallTriggerController& Template(Node& root);

    void setLightBall(Ref<LightBallController> lightBall) { _lightBall = lightBall; }

private:
    void OnRemove(bool addEffect) override;

    Ref<LightBallController> _lightBall;
};

extern const Prefab<LightBallTriggerController> LightBallTriggerPrefab;

} // namespace quillrun
