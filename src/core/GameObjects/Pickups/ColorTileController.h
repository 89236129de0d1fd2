#pragma once

#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

class Backing;

/// Covers one cell of a Color run's picture until the hero scratches it off. A speck marks it, since the
/// picture may be as dark as the cover.
class ColorTileController final : public GameSuperObject {
public:
    static ColorTileController& Template(Node& root);

private:
    void OnAwake() override { setEnabled(false); }
    void OnReset() override;
    void OnRemove(bool addEffect) override;

    Ref<Backing> _cover;
};

extern const Prefab<ColorTileController> ColorTilePrefab;

} // namespace quillrun
