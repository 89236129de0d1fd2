/*
 * Runs a monkey through one visit: wait, climb in, hover, throw, hover on and climb out. OnUpdate
 * makes the changes that depend on time, and OnFixedUpdate moves the monkey and makes the changes
 * that depend on height. Both work on _state, and _stateTimer counts for whichever timed state is
 * current.
 */
#include "core/GameObjects/Monkeys/MonkeyController.h"

#include "core/GameObjects/Hazards/RockController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

namespace quillrun {

namespace {

constexpr float InitOffsetY = 1.6f;
constexpr float AttackOffsetY = 0.75f;
constexpr float ClimbSpeed = 1;
constexpr float AttackDelay = 1.5f;
constexpr float AttackTime = 1;
constexpr Vec2 RockOffset{0, -0.05f};

/// The phase of the bobbing, in seconds: where it turns, and from where it goes back.
constexpr float HoverTurn = 0.15f;
constexpr float HoverReturn = 0.1f;
constexpr float HoverSpeed = 0.2f;

} // namespace

const Prefab<MonkeyController> MonkeyPrefab("monkey", MonkeyController::Template);

MonkeyController& MonkeyController::Template(Node& root) {
    auto& monkey = root.Add<MonkeyController>();
    monkey._spriteRenderer = AddSprite(root, {}, SortingLayer::Boss, RunMaterials::current().enemies);
    return monkey;
}

// Leaves _stateTimer alone, because the enter delay is set before Reset and must survive it.
void MonkeyController::OnReset() {
    ListenInPlay(GameplayController::DoTrapsDeactivate, [this] { CancelAttack(); });
    _state = MonkeyState::Undefined;
    _offsetY = InitOffsetY;
    _hoverPhase = 0;
    _hoverDirection = -1;
    // Loaded anew each time, since ThrowRock swaps in the attack frames and they stay until the
    // monkey is gone.
    _frames = FlipBook("run/hazards/monkey", AnimationRate);
    _frames.Restart(*_spriteRenderer);
    FollowCamera();
}

void MonkeyController::OnUpdate() {
    // The timer also runs on below zero during Enter and Exit, where no branch acts on it; those
    // two end by height.
    if ((_stateTimer -= Time::delta()) <= 0) {
        if (_state == MonkeyState::Undefined) {
            _state = MonkeyState::Enter;
            gc().PlayAudioClip("run/monkey_in");
        } else if (_state == MonkeyState::Idle) {
            ThrowRock();
        } else if (_state == MonkeyState::Attack) {
            Leave();
        }
    }
    // A waiting monkey holds its first frame.
    if (_state != MonkeyState::Undefined)
        _frames.Loop(*_spriteRenderer, Time::delta());
}

void MonkeyController::OnFixedUpdate() {
    const float dt = Time::delta();
    if (_state == MonkeyState::Idle || _state == MonkeyState::Attack) {
        Hover(dt);
    } else if (_state == MonkeyState::Enter && (_offsetY -= ClimbSpeed * dt) <= AttackOffsetY) {
        // The climb from 1.6 to 0.75 at speed 1 takes about 0.85 seconds. The timer starts only
        // here, so the 1.5 seconds before the throw do not include the climb.
        _offsetY = AttackOffsetY;
        _state = MonkeyState::Idle;
        _stateTimer = AttackDelay;
    } else if (_state == MonkeyState::Exit && (_offsetY += ClimbSpeed * dt) >= InitOffsetY) {
        RemoveWithEffect(false);
        return;
    }
    FollowCamera();
}

void MonkeyController::CancelAttack() {
    // Below the starting height it is already on its way in, so it climbs out from where it is.
    // One still waiting is removed at once.
    if (_offsetY < InitOffsetY)
        Leave();
    else
        RemoveWithEffect(false);
}

void MonkeyController::ThrowRock() {
    _state = MonkeyState::Attack;
    _stateTimer = AttackTime;
    _frames = FlipBook("run/hazards/monkey-attack", AnimationRate);
    _frames.Restart(*_spriteRenderer);
    // The rock goes under the monkey's parent, so it does not move along with the monkey.
    RockPrefab.Spawn(*node().parent(), node().localPosition() + RockOffset).Activate();
    gc().PlayAudioClip("run/monkey_attack");
}

void MonkeyController::Leave() {
    _state = MonkeyState::Exit;
    gc().PlayAudioClip("run/monkey_out");
}

void MonkeyController::Hover(float dt) {
    _hoverPhase += dt * _hoverDirection;
    if (std::abs(_hoverPhase) > HoverTurn) {
        // Past 0.15 the phase is set back to 0.1 and turns, so the height swings by about 0.03
        // either way (0.15 * 0.2).
        _hoverPhase = _hoverDirection * HoverReturn;
        _hoverDirection = -_hoverDirection;
    }
    _offsetY = AttackOffsetY + _hoverPhase * HoverSpeed;
}

void MonkeyController::FollowCamera() {
    node().setLocalY(gc().camera().position().y + _offsetY);
}

} // namespace quillrun
