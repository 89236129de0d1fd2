/*
 * Holds a canvas picture of the gates over the run's own. Cover ties it to a run, Grow and
 * Dissolve animate it, and FollowRun moves it in each frame.
 */
#include "app/UI/Hud/HudGates.h"

#include "core/GameObjects/Scenery/GatesController.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace quillrun {

namespace {

constexpr float ChangeSeconds = 0.6f;

} // namespace

void HudGates::Cover(GameplayController& run) {
    _change.Kill();
    // An earlier Grow or Dissolve may have left another scale or alpha.
    node().setScale(1);
    _group->setAlpha(1);
    _arch->setMaterial(Material::WithInks(run.wallColors().first, run.wallColors().second));
    // Inactive nodes are searched too. The run must have gates, as the result is used unchecked.
    _runGates = run.node().GetInChildren<GatesController>(Search::IncludeInactive)->node();
    FollowRun();
}

void HudGates::Grow(Action then) {
    node().setScale(0);
    _change = Animate(node()).Scale(1, ChangeSeconds).OnComplete(std::move(then));
}

void HudGates::Dissolve(Action then) {
    _change = Animate(_group).Fade(0, ChangeSeconds).Linear().OnComplete([this, then = std::move(then)] {
        node().SetActive(false);
        then();
    });
}

void HudGates::FollowRun() const {
    if (!_runGates)
        return;
    // World and canvas share no coordinates, so the way leads through screen pixels.
    const Vec2 pixel = Camera::main()->WorldToScreen(_runGates->position());
    node().setPosition(node().GetInParents<Canvas>()->toScreen().Unapply(pixel));
}

} // namespace quillrun
