#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class BoxCollider;

/// One end of a pair: a dash that enters it goes on from the other end. Without a partner nothing meets it.
class PortalController final : public GameSuperObject {
public:
    static PortalController& Template(Node& root);
    /// The link lasts until either is removed.
    static void Pair(PortalController& first, PortalController& second);

    PortalController* pairedPortal() const { return _pairedPortal.get(); }

private:
    void OnReset() override;
    void OnUpdate() override;
    void OnRemove(bool addEffect) override;

    void setPairedPortal(PortalController* portal);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<BoxCollider> _boxCollider;
    Ref<PortalController> _pairedPortal;
    FlipBook _frames{"run/mechanisms/portal", 1};
};

extern const Prefab<PortalController> PortalPrefab;

} // namespace quillrun
