/*
 * Runs one streak through growth and decay in fixed steps, moving it with the wind all the while.
 * OnReset draws a random greatest length; on reaching it the streak turns to shrinking and fading,
 * and it removes itself once it is invisible.
 */
#include "core/GameObjects/Scenery/WindParticleController.h"

#include "core/GameObjects/TemplateParts.h"
#include "engine/Core/Random.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

constexpr float Speed = 2;
constexpr float PixelsPerSecond = 80;
constexpr float BrightestAlpha = 0.5f;
constexpr float FadeInRate = 3;
constexpr float FadeOutRate = 2;

} // namespace

const Prefab<WindParticleController> WindParticlePrefab("wind-streak", WindParticleController::Template);

WindParticleController& WindParticleController::Template(Node& root) {
    auto& streak = root.Add<WindParticleController>();
    streak._spriteRenderer = AddSprite(root, "run/effects/wind", SortingLayer::Scenery);
    return streak;
}

void WindParticleController::OnReset() {
    _spriteRenderer->setAlpha(0);
    _growing = true;
    _lengthMax = Random::Range(10.0f, 20.0f);
}

void WindParticleController::OnFixedUpdate() {
    // The vertical scale serves as the length in pixels; at 80 a second, ten pixels take 0.125 s.
    const float length = node().localScale().y + (_growing ? PixelsPerSecond : -PixelsPerSecond) * Time::Step;
    // Once false it stays false until the next reset, so a streak grows only once.
    _growing = _growing && length < _lengthMax;
    node().setLocalScale({1, length});
    node().setLocalY(node().localPosition().y + Speed * _directionY * Time::Step);

    const float alpha = _spriteRenderer->alpha() + (_growing ? FadeInRate : -FadeOutRate) * Time::Step;
    _spriteRenderer->setAlpha(std::clamp(alpha, 0.0f, BrightestAlpha));
    if (alpha <= 0)
        RemoveWithEffect(false);
}

} // namespace quillrun
