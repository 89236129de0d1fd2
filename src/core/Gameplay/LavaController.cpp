#include "core/Gameplay/LavaController.h"

#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

/// How far below the hero it sinks, and how far it may ever fall behind.
constexpr float SinkDepth = 1.26f;
constexpr float GreatestDepth = 2.04f;
constexpr float LavaSpeedInverted = 3;
/// Within this distance of the hero it slows down, to half its speed.
constexpr float MercyDistance = 3 * TileSize;
/// The speed tends to the first, and closes the gap by about two thirds in the second.
constexpr float LimitSpeed = 0.4275f;
constexpr float SpeedUpSeconds = 30;

constexpr float PictureSide = 0.48f;
constexpr float DrawnWidth = 8 * PictureSide;
constexpr float DrawnDepth = 6 * PictureSide;

} // namespace

LavaController& LavaController::Template(Node& root, GameplayController& run) {
    const Material& material = RunMaterials::current().lava;
    root.setName("lava");
    root.setTag(Tags::Lava);
    auto& lava = root.Add<LavaController>();
    lava._run = run;
    lava._surface = AddSprite(root, "run/lava/surface", SortingLayer::Lava, material);
    lava._surface->TileTo({DrawnWidth, lava._surface->size().y});
    lava._deep =
        AddSprite(AddPart(root, "deep", {0, -PictureSide}), "run/lava/deep", SortingLayer::Lava, material);
    lava._deep->TileTo({DrawnWidth, DrawnDepth});
    return lava;
}

void LavaController::SetSpeeds(float initial, float maximum) {
    _lavaSpeed = initial;
    _lavaSpeedMax = maximum;
    node().SetActive(initial > 0);
}

bool LavaController::Reaches(float heroY) const {
    return node().activeSelf() && _lavaOffsetY > heroY - TileHalfSize;
}

void LavaController::UpdateLava(float dt) {
    if (!node().activeSelf())
        return;
    const float heroY = _run->playerController().position().y;
    if (_lavaInvert)
        _lavaInvert =
            !SinkTowards(heroY - (_run->mode().generatingBonusSections() ? GreatestDepth : SinkDepth), dt);
    else if (_lavaActive)
        Rise(heroY, dt);

    // It keeps under the camera by whole pictures, so that its pattern stands still in the world.
    node().setLocalPosition(
        {std::round(_run->camera().position().x / PictureSide) * PictureSide, _lavaOffsetY});
    _surfaceFrames.Loop(*_surface, dt);
    _deepFrames.Loop(*_deep, dt);
}

void LavaController::Rise(float heroY, float dt) {
    if (!_run->isFrozen())
        _lavaOffsetY += std::min(((heroY - _lavaOffsetY) / MercyDistance + 1) / 2, 1.0f) * _lavaSpeed * dt;
    if (_lavaSpeed < _lavaSpeedMax)
        _lavaSpeed = std::min(_lavaSpeed + (LimitSpeed - _lavaSpeed) / SpeedUpSeconds * dt, _lavaSpeedMax);
    _lavaOffsetY = std::max(_lavaOffsetY, heroY - GreatestDepth);
}

bool LavaController::SinkTowards(float target, float dt) {
    if (_lavaOffsetY > target)
        _lavaOffsetY = std::max(_lavaOffsetY - LavaSpeedInverted * dt, target);
    return _lavaOffsetY <= target;
}

Routine LavaController::SinkBelow(float y) {
    const float target = std::max(y - SinkDepth, StartLevel);
    while (!SinkTowards(target, Time::delta()))
        co_await NextFrame();
}

} // namespace quillrun
