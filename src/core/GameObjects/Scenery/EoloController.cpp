/*
 * Builds an inactive node with one sprite, whose looping frames move on only when DoUpdate is
 * called with the time passed.
 */
#include "core/GameObjects/Scenery/EoloController.h"

#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

EoloController& EoloController::Template(Node& root) {
    root.setName("eolo");
    root.SetActive(false);
    auto& eolo = root.Add<EoloController>();
    eolo._spriteRenderer = AddSprite(root, "run/scenery/eolo", SortingLayer::Mechanism);
    return eolo;
}

void EoloController::DoUpdate(float dt) {
    _frames.Loop(*_spriteRenderer, dt);
}

} // namespace quillrun
