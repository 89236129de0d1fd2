#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class ParticleSystem;
class PlayerTrailController;
struct MaskData;

/// What follows the dashing hero: the stroke of ink, and the particles of some masks. It sits on the hero's
/// node.
class PlayerTrail final : public Component {
public:
    void Wear(const MaskData* mask);

    void Attach();
    /// Leaves the stroke where it is, to shrink away.
    void Detach();
    void Remove();
    /// In world units; a negative length shortens it.
    void Lengthen(float length);
    void setLengthMax(float length);

private:
    const MaskData* _mask = nullptr;
    Ref<PlayerTrailController> _stroke;
    Ref<ParticleSystem> _particles;
};

} // namespace quillrun
