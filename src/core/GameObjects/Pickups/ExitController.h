/*
 * Declares a pickup that only animates: it holds no rule for ending the stage, just a body with a
 * tag and a looping picture.
 */
#pragma once

#include "core/GameObjects/FlipBook.h"
#include "core/GameObjects/GameSuperObject.h"

namespace quillrun {

/// The doorway that ends a stage.
class ExitController final : public GameSuperObject {
public:
    static ExitController& Template(Node& root);

private:
    void OnReset() override;
    void OnUpdate() override;

    Ref<SpriteRenderer> _spriteRenderer;
    FlipBook _frames{"run/pickups/exit", 10};
};

extern const Prefab<ExitController> ExitPrefab;

} // namespace quillrun
