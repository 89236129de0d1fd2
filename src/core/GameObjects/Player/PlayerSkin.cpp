/*
 * Shows the hero with the frames of its mask and lays the squash, the entrance, the blink and the
 * shield over them. AddTo goes first, as the other methods use the renderers it makes. UpdateSkin
 * takes the mask and hands the state to UpdatePlayerState, which picks the frames; DoUpdate then
 * moves them on. Body colours pass through SetBodyColor, so that no earlier tween paints over a
 * new one.
 */
#include "core/GameObjects/Player/PlayerSkin.h"

#include "core/GameObjects/Backing.h"
#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Masks/MaskData.h"
#include "engine/Core/Random.h"
#include "engine/Time/Time.h"

#include <cmath>

namespace quillrun {

namespace {

constexpr float AnimationRate = 10;
constexpr float RunningAnimationRate = 20;
constexpr float ArrivalFadeSeconds = 2;
constexpr float BlinkSeconds = 0.3f;
constexpr float EntranceEffectPeriod = 0.1f;
constexpr float EntranceEffectReach = 0.3f;

/// It shows the frames of the mask in use.
const Prefab<SpriteEffect> EntranceEffect = SpriteEffect::Define("mask-entrance", {.animationRate = 10});

} // namespace

PlayerSkin& PlayerSkin::AddTo(Node& hero) {
    auto& skin = hero.Add<PlayerSkin>();
    skin._body = AddSprite(hero, {}, SortingLayer::Player);
    skin._bottom = AddSprite(hero.AddChild("bottom"), "masks/shared/plinth", SortingLayer::Mechanism);
    skin._backing = Backing::AddTo(hero);
    return skin;
}

void PlayerSkin::UpdateSkin(const MaskData* mask, PlayerState state) {
    _mask = mask;
    _backing->Reset();
    if (mask)
        _spritesFrontIdle = mask->spritesFrontIdle();
    // Goes before the fade below, because it kills the running tweens and would end that fade too.
    SetBodyColor(mainColor());
    UpdatePlayerState(state);
    if (state == PlayerState::Arrive) {
        _body->setAlpha(0);
        Animate(_body).Fade(1, ArrivalFadeSeconds);
    }
}

void PlayerSkin::UpdatePlayerState(PlayerState state) {
    // The order matters: Undefined is turned away before it can be stored, while a real state is
    // recorded even when there is no mask to show it.
    if (state == PlayerState::Undefined || std::exchange(_state, state) == state || !_mask)
        return;
    _bottom->setEnabled(state == PlayerState::FrontIdle);
    _frames = FlipBook(FramesOf(state), _running ? RunningAnimationRate : AnimationRate);
    _frames.Restart(*_body);
}

/// A quarter flatter and wider on the landing, and back to its own shape in whole pixels.
void PlayerSkin::UpdateSquash(float dt) {
    if (_squashLeft <= 0)
        return;
    _squashLeft = std::max(_squashLeft - dt, 0.0f);
    if (_squashLeft <= 0 || !_body->sprite())
        return _body->ResetSize();
    constexpr float Depth = 0.25f;
    // With 0.05 s of the 0.1 s left, the squash is 0.125, so a sprite of 16 by 16 pixels is drawn
    // 18 by 14.
    const float squash = Depth * _squashLeft / SquashSeconds;
    const Vec2 own = _body->sprite().size();
    const Vec2 pixels{std::round(own.x * (1 + squash)), std::round(own.y * (1 - squash))};
    _body->StretchTo(pixels / PixelsPerUnit);
}

// Needs a mask; UpdatePlayerState checks for one before it calls.
std::span<const Sprite> PlayerSkin::FramesOf(PlayerState state) const {
    switch (state) {
    case PlayerState::Arrive: return _mask->spritesArrive;
    case PlayerState::Jump: return _mask->spritesJump;
    case PlayerState::LongJump: return _mask->spritesLongJump;
    case PlayerState::Run: return _mask->spritesRun;
    case PlayerState::FrontIdle: return _spritesFrontIdle;
    default: return _mask->spritesIdle;
    }
}

void PlayerSkin::DoUpdate(float dt) {
    _frames.Loop(*_body, dt);
    UpdateSquash(dt);
    // The timer runs only during the arrival and only for a mask with entrance frames. Adding the
    // period keeps the overshoot: 0.02 s left and a frame of 0.03 s give -0.01, then 0.09.
    if (_state == PlayerState::Arrive && _mask && !_mask->entranceEffect.empty() &&
        (_entranceEffectTime -= dt) <= 0) {
        _entranceEffectTime += EntranceEffectPeriod;
        AddEntranceEffect();
    }
}

void PlayerSkin::AddEntranceEffect() {
    const Vec2 offset{_scatter.Range(-EntranceEffectReach, EntranceEffectReach),
                      _scatter.Range(0.0f, EntranceEffectReach)};
    // Placed under the hero's parent, so it does not move along with the hero.
    SpriteEffect& effect = EntranceEffect.Place(*node().parent(), node().localPosition() + offset);
    effect.SetFrames(_mask->entranceEffect);
    effect.sr().setColor(mainColor());
    effect.Reset();
}

void PlayerSkin::Reveal() {
    SetBodyColor(_shield ? Color::White() : mainColor());
}

void PlayerSkin::SetShieldActive(bool active) {
    // Without this check a second activation would replace the shield still held, and a second
    // removal would use a null one.
    if (active == static_cast<bool>(_shield))
        return;
    if (active)
        _shield = Effects::Shield.Spawn(node());
    else
        std::exchange(_shield, nullptr)->RemoveWithEffect(false);
    _body->setMaterial(active ? RunMaterials::current().activated : Material());
    // Comes after _shield has changed, since the colour is chosen by it.
    Reveal();
}

void PlayerSkin::BlinkWithColor(Color color) {
    if (_shield)
        return;
    SetBodyColor(color);
    Animate(_body).Tint(mainColor(), BlinkSeconds);
}

Color PlayerSkin::mainColor() const {
    return _mask ? _mask->mainColor() : Color::White();
}

void PlayerSkin::SetBodyColor(Color color) {
    KillOwnTweens();
    _body->setColor(color);
}

} // namespace quillrun
