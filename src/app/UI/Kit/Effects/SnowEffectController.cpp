/*
 * Spawns snowflakes as child nodes and moves them from one list, which also holds each flake's
 * speeds. An activation starts the emission and may fill the rectangle at once. From then on each
 * frame adds the flakes that are due at the top, lets all of them drift and removes those that
 * have left at the bottom. When the emission ends, this stops as a whole and the flakes stay where
 * they are.
 */
#include "app/UI/Kit/Effects/SnowEffectController.h"

#include "engine/Core/Random.h"
#include "engine/UI/Image.h"
#include "engine/UI/Layouts.h"

namespace quillrun {
namespace {

constexpr int PrewarmCount = 30;
constexpr int BeyondEdge = 8;
constexpr float LeastSway = 0.4f;
constexpr float MostSway = 0.6f;
constexpr float SwayChangePerSecond = 0.1f;
constexpr float SwayUnitsPerSecond = 30;
constexpr float SlowestFall = 0.4f;
constexpr float FastestFall = 0.7f;
constexpr float FallUnitsPerSecond = 20;

float RandomSign() {
    return Random::Value() > 0.5f ? 1 : -1;
}

} // namespace

// `speedX` wanders between 0.4 and 0.6 by 0.1 a second, so a swing from one bound to the other
// takes about 2 seconds. At 0.6 the flake moves (0.6 - 0.5) * 30 = 3 units a second to the right,
// at 0.4 as fast to the left.
void Snowflake::Drift(float seconds) {
    speedX -= seconds * SwayChangePerSecond * direction;
    // Tests only the bound ahead. A flake that has overshot the other one could otherwise turn
    // round again in the next frame and get stuck there.
    if (direction < 0 ? speedX >= MostSway : speedX <= LeastSway)
        direction = -direction;
    const Vec2 velocity{(speedX - 0.5f) * SwayUnitsPerSecond, -speedY * FallUnitsPerSecond};
    node->setAnchoredPosition(node->anchoredPosition() + velocity * seconds);
}

// Flakes from an earlier activation stay, and a prewarm adds its 30 to them.
void SnowEffectController::ActivateEmitter() {
    _emission.Activate(_settings.timeout);
    for (int i = 0; _settings.prewarmEmitter && i < PrewarmCount; ++i)
        AddFlake(Random::Range(-top(), top()));
}

void SnowEffectController::FadeTo(float alpha, float duration) {
    if (duration > 0 && node().active())
        Animate(_group).Fade(alpha, duration);
    else
        _group->setAlpha(alpha);
}

void SnowEffectController::WhenStarted() {
    // The flakes are placed by the node's size, so the layout has to be settled before the first
    // of them.
    Layouts::Flush();
    if (_settings.activateEmitterOnStart)
        ActivateEmitter();
}

void SnowEffectController::EveryFrame() {
    if (!_emission.activated())
        return;
    for (int due = _emission.Tick(); due > 0; --due)
        AddFlake(top());
    for (Snowflake& flake : _snowflakes) {
        flake.Drift(Time::delta());
        if (flake.node->anchoredPosition().y < static_cast<float>(-top()))
            flake.node->Destroy();
    }
    // Takes the destroyed flakes out in the same frame, before another Drift could reach their
    // nodes.
    std::erase_if(_snowflakes, [](const Snowflake& flake) { return flake.node->doomed(); });
}

int SnowEffectController::top() const {
    // A height of 100 gives 50 + 8 = 58.
    return static_cast<int>(node().height() / 2) + BeyondEdge;
}

void SnowEffectController::AddFlake(int y) {
    const int left = static_cast<int>(-node().width() / 2);
    const std::vector<Sprite>& kinds = Sprite::Frames("ui/effects/snowflake");
    Node& flake = node().AddChild();
    flake.SetAsFirstSibling();
    // The upper bound is exclusive: a width of 100 draws from -50 up to, but not including, 51, so
    // both edges can come up.
    flake.setAnchoredPosition(Vec2i{Random::Range(left, 1 - left), y}.ToVec2());
    const Sprite& sprite = kinds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kinds.size())))];
    flake.Add<Image>(sprite, ImageMode::Centered).setColor(_settings.color);
    flake.setLocalScale({RandomSign(), 1});
    _snowflakes.push_back({.node = flake,
                           .direction = RandomSign(),
                           .speedX = Random::Range(LeastSway, MostSway),
                           .speedY = Random::Range(SlowestFall, FastestFall)});
}

} // namespace quillrun
