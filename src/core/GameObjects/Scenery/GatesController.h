#pragma once

#include "core/GameObjects/FlipBook.h"
#include "engine/Scene/Component.h"

namespace quillrun {

/// The gates through which the hero enters, between two burning torches.
class GatesController final : public Component {
public:
    static GatesController& Template(Node& root);

    void Close() { _closed = true; }
    /// True as soon as they begin to close.
    bool closed() const { return _closed; }

private:
    void EveryFrame() override;

    Ref<SpriteRenderer> _gates;
    Ref<SpriteRenderer> _leftTorch;
    Ref<SpriteRenderer> _rightTorch;
    FlipBook _gateFrames{"run/scenery/gates", 20};
    FlipBook _torchFrames{"run/scenery/torch", 10};
    bool _closed = false;
};

} // namespace quillrun
