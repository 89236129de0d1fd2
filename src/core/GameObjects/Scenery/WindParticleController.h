#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class SpriteRenderer;

/// One streak of wind. It stretches and brightens, then shrinks and fades.
class WindParticleController final : public GameSuperObject {
public:
    static WindParticleController& Template(Node& root);

    void setDirectionY(int directionY) { _directionY = static_cast<float>(directionY); }

private:
    void OnReset() override;
    void OnFixedUpdate() override;

    Ref<SpriteRenderer> _spriteRenderer;
    float _directionY = 1;
    /// In pixels.
    float _lengthMax = 0;
    bool _growing = true;
};

extern const Prefab<WindParticleController> WindParticlePrefab;

} // namespace quillrun
