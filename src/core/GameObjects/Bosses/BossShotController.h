#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class SpriteRenderer;

/// What a boss drops on the hero. It waits as a child of the boss, and once released falls ever faster in the
/// boss's frame.
class BossShotController : public GameSuperObject {
public:
    /// Makes the node of this controller a shot. For templates.
    BossShotController& Build(Node& root, std::string_view picture);

    virtual void Activate() { _activated = true; }
    bool activated() const { return _activated; }

protected:
    void OnReset() override;
    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

    SpriteRenderer& renderer() const { return *_renderer; }

private:
    void Deactivate();

    Ref<SpriteRenderer> _renderer;
    bool _activated = false;
    float _speed = 0;
};

extern const Prefab<BossShotController> BossShotPrefab;

} // namespace quillrun
