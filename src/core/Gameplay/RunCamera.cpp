/*
 * Moves the main camera by one of several rules, once Attach has found it. Climb and Lead differ
 * in height but share NextX, which either eases towards the column or carries on a slide begun by
 * SlideTo. A landing nudges the camera and loosens the Climb steps that follow.
 */
#include "core/Gameplay/RunCamera.h"

#include "engine/Math/Scalar.h"
#include "engine/Time/Time.h"

#include <stdexcept>

namespace quillrun {

namespace {

constexpr float FollowRate = 10;
constexpr float ColumnRate = 20;
constexpr float SlideStartSpeed = 1;
constexpr float SlideAcceleration = 10;
constexpr float SlideTopSpeed = 20;
/// The share of the way to the hero's height that a step covers just after a landing.
constexpr float LoosestFollow = 0.15f;
constexpr float LongestLead = 0.6f;
constexpr float Jolt = 0.01f;

} // namespace

void RunCamera::Attach() {
    _camera = Camera::main();
    if (!_camera)
        throw std::logic_error("A run needs a main camera");
    setPosition({});
}

Vec2 RunCamera::ToViewport(Vec2 world) const {
    const Vec2 offset = (world - position()) / _camera->orthographicSize();
    // The camera's centre gives 0.5 on both axes, and a point one orthographicSize above it gives
    // a y of 1.
    return Vec2{offset.x / _camera->aspect() + 1, offset.y + 1} / 2;
}

void RunCamera::Follow(Vec2 target) {
    setPosition(Lerp(position(), target, FollowRate * Time::Step));
}

void RunCamera::Climb(float targetY) {
    // Squared below, so the follow tightens slowly at first: half a second after a landing a step
    // covers 0.15 + 0.85 * 0.25, about 0.36 of the way.
    _cameraLerpSpeed = std::min(_cameraLerpSpeed + Time::Step, 1.0f);
    setPosition({NextX(), LerpClamped(position().y, targetY,
                                      Lerp(LoosestFollow, 1.0f, _cameraLerpSpeed * _cameraLerpSpeed))});
}

void RunCamera::Lead(float heroY, bool running) {
    // The lead goes twice as fast as it comes: 0.6 seconds to build in full, 0.3 to fade.
    _alignCameraOffsetY =
        std::clamp(_alignCameraOffsetY + (running ? Time::Step : -2 * Time::Step), 0.0f, LongestLead);
    setPosition({NextX(), heroY + _alignCameraOffsetY});
}

void RunCamera::SlideTo(float columnX) {
    _alignCameraXTarget = columnX;
    // Must not be 0, which NextX takes to mean that no slide is under way.
    _alignCameraXSpeed = SlideStartSpeed;
    _alignCameraOffsetY = 0;
}

float RunCamera::NextX() {
    const float x = position().x;
    if (_alignCameraXSpeed == 0)
        return Lerp(x, _alignCameraXTarget, ColumnRate * Time::Step);
    _alignCameraXSpeed = std::min(_alignCameraXSpeed + SlideAcceleration * Time::Step, SlideTopSpeed);
    const float travel = _alignCameraXSpeed * Time::Step;
    if (travel < std::abs(_alignCameraXTarget - x))
        return x + std::copysign(travel, _alignCameraXTarget - x);
    // The step would reach or pass the column, so the slide ends exactly on it and later steps
    // ease again.
    _alignCameraXSpeed = 0;
    return _alignCameraXTarget;
}

void RunCamera::ShakeGameWithDirection(Vec2 direction) {
    _cameraLerpSpeed = 0;
    setPosition(position() - direction * Jolt);
}

} // namespace quillrun
