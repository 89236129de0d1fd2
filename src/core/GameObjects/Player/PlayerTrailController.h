#pragma once

#include "core/GameObjects/GameSuperObject.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class SpriteRenderer;

/// The stroke of ink behind a dashing hero. Once it is left behind it shrinks away.
class PlayerTrailController final : public GameSuperObject {
public:
    static PlayerTrailController& Template(Node& root);

    /// `pictures` are a mask's own centre and edges; either may be missing.
    void Dress(std::span<const Sprite> pictures, Color color);
    float length() const { return _length; }
    void setLength(float length);
    void setLengthMax(float length) { _lengthMax = length; }
    void Detach() { _detached = true; }

private:
    void OnReset() override;
    void OnFixedUpdate() override;

    Ref<SpriteRenderer> _center;
    Ref<SpriteRenderer> _edges;
    float _length = 0;
    float _lengthMax = 0;
    bool _detached = false;
};

extern const Prefab<PlayerTrailController> PlayerTrailPrefab;

} // namespace quillrun
