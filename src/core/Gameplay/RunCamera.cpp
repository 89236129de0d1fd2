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
    return Vec2{offset.x / _camera->aspect() + 1, offset.y + 1} / 2;
}

void RunCamera::Follow(Vec2 target) {
    setPosition(Lerp(position(), target, FollowRate * Time::Step));
}

void RunCamera::Climb(float targetY) {
    _tightness = std::min(_tightness + Time::Step, 1.0f);
    setPosition(
        {NextX(), LerpClamped(position().y, targetY, Lerp(LoosestFollow, 1.0f, _tightness * _tightness))});
}

void RunCamera::Lead(float heroY, bool running) {
    _lead = std::clamp(_lead + (running ? Time::Step : -2 * Time::Step), 0.0f, LongestLead);
    setPosition({NextX(), heroY + _lead});
}

void RunCamera::SlideTo(float columnX) {
    _columnX = columnX;
    _slideSpeed = SlideStartSpeed;
    _lead = 0;
}

float RunCamera::NextX() {
    const float x = position().x;
    if (_slideSpeed == 0)
        return Lerp(x, _columnX, ColumnRate * Time::Step);
    _slideSpeed = std::min(_slideSpeed + SlideAcceleration * Time::Step, SlideTopSpeed);
    const float travel = _slideSpeed * Time::Step;
    if (travel < std::abs(_columnX - x))
        return x + std::copysign(travel, _columnX - x);
    _slideSpeed = 0;
    return _columnX;
}

void RunCamera::ShakeGameWithDirection(Vec2 direction) {
    _tightness = 0;
    setPosition(position() - direction * Jolt);
}

} // namespace quillrun
