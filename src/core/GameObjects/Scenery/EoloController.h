#pragma once

#include "core/GameObjects/FlipBook.h"
#include "engine/Scene/Component.h"

namespace quillrun {

/// The stone wind god who blows the hero up the shaft of a Pipe zone. He is hidden until his node is made
/// active.
class EoloController final : public Component {
public:
    static EoloController& Template(Node& root);

    void DoUpdate(float dt);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    FlipBook _frames{"run/scenery/eolo", 10};
};

} // namespace quillrun
