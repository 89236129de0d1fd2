#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class BoxCollider;

/// Watches one tile beside a pop-out block, of which it is a child. It is off while its spikes are out.
class MSpikesTriggerController final : public Component {
public:
    static MSpikesTriggerController& Template(Node& root);

    void ActivateMSpikes();
    void EnableTrigger();

private:
    Ref<BoxCollider> _boxCollider;
};

} // namespace quillrun
