#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class SpriteRenderer;

/// The square behind a solid tile. It shows in Color runs only, where it hides the picture in the colour of
/// the background.
class Backing final : public Component {
public:
    /// Adds one as a child of a template's root.
    static Backing& AddTo(Node& root);

    /// Call it when the owner is reset.
    void Reset();

private:
    void WhenDisabled() override;

    Ref<SpriteRenderer> _square;
    LifetimeScope _following;
};

} // namespace quillrun
