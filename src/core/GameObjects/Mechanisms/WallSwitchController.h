#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class BoxCollider;

/// A wall that the levers of its stage make appear and vanish. It is solid or gone at once; only the picture
/// takes time.
class WallSwitchController final : public GameSuperObject {
public:
    static WallSwitchController& Template(Node& root, bool initiallyActivated);

    /// With the levers on it is as it began, and with them off the opposite.
    void ChangeState(bool switchOn);

private:
    void OnReset() override;
    void OnUpdate() override;

    /// The frame at which its animation ends. The one after the last shows nothing.
    int restingFrame() const;
    void ShowFrame(int index);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<BoxCollider> _boxCollider;
    FlipBook _frames{"run/mechanisms/switch-wall", 20};
    bool _initiallyActivated = false;
};

extern const Prefab<WallSwitchController> WallSwitchOnPrefab;
extern const Prefab<WallSwitchController> WallSwitchOffPrefab;

} // namespace quillrun
