/*
 * Spawns streaks at a steady rate between Show and Hide, as children of its own node.
 */
#include "core/GameObjects/Scenery/WindController.h"

#include "core/GameObjects/Scenery/WindParticleController.h"
#include "engine/Core/Random.h"

namespace quillrun {

namespace {

/// How far upwind of the node a streak may appear.
constexpr float Fetch = 1.42f;

} // namespace

WindController& WindController::Template(Node& root) {
    root.setName("wind");
    root.SetActive(false);
    return root.Add<WindController>();
}

void WindController::Show(Vec2 position, int directionY, float width) {
    _directionY = directionY;
    _width = width;
    node().setPosition(position);
    node().SetActive(true);
}

void WindController::Hide() {
    // Expects a WindParticleController on each child, so nothing else may be put under this node.
    for (Node* streak : node().children())
        streak->Get<WindParticleController>()->RemoveWithEffect(false);
    node().SetActive(false);
}

void WindController::DoUpdate(float dt) {
    if (!node().activeSelf())
        return;
    // A long frame is made up for: from 0.05, a step of 0.12 s gives -0.07, then -0.02 and 0.03,
    // which is two streaks.
    for (_timeout -= dt; _timeout < 0; _timeout += SecondsPerStreak) {
        const float x = Random::Range(-_width / 2, _width / 2);
        const float y = Random::Range(0.0f, Fetch) * static_cast<float>(-_directionY);
        WindParticlePrefab.Spawn(node(), {x, y}).setDirectionY(_directionY);
    }
}

} // namespace quillrun
