/*
 * Runs what all bosses share: the cooldown, the shots, the damage taken and the death. Build and
 * AddBodyPart make the nodes, Initialize then ties the boss to a run in the Idle state, and
 * Activate hangs the first shots. DoUpdate starts an attack when the cooldown is spent; within it
 * ActivateShots must come before FinishAttack, which returns to Idle and hangs new shots only if
 * the old ones are gone. Damage counts up towards `_health`, and reaching it completes the stage.
 */
#include "core/GameObjects/Bosses/BossController.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Bosses/BossOrder.h"
#include "core/GameObjects/Bosses/BossShotController.h"
#include "core/GameObjects/Effects/SpriteEffect.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {

namespace {

constexpr Vec2 TargetPosition{0, 0.3f};
constexpr float ShotHeight = 0.105f;
constexpr int MaxShots = 3;
/// A shot of a smaller scale has not been seen yet.
constexpr float VisibleShotScale = 0.2f;
constexpr float LookAsideDistance = 0.3f;
constexpr float FlashSeconds = 0.3f;

/// Around the target.
constexpr std::array<Vec2, 5> DeathBurstPlaces{
    {{-0.3f, -0.08f}, {-0.16f, 0.2f}, {0.04f, -0.16f}, {0.2f, 0.16f}, {0.32f, -0.04f}}};
const Prefab<SpriteEffect> DeathBurst =
    SpriteEffect::Define("eBossDeath", {.picture = "run/effects/star-pick",
                                        .animationRate = 14,
                                        .destroyTimeAfterStart = 3,
                                        .looped = true,
                                        .randomize = true,
                                        .layer = SortingLayer::Hud});

} // namespace

void BossController::Build(Node& root, Node& targetParent) {
    _background = AddSprite(AddPart(root, "backdrop"), "bosses/shared/backdrop", SortingLayer::Boss);
    _background->setSortingOrder(BossOrder::Backdrop);
    // The target may hang under another node than the backdrop, and TargetPosition is local to
    // that node.
    _target = AddPart(targetParent, "target", TargetPosition);
}

SpriteRenderer& BossController::AddBodyPart(Node& parent, std::string_view picture, Vec2 localPosition) {
    auto& part = AddSprite(AddPart(parent, std::string(picture), localPosition), picture, SortingLayer::Boss,
                           _material);
    // The count is read before the part is added, so the first part gets Body + 0 and the next
    // Body + 1. The order of the calls is thus the order of drawing.
    part.setSortingOrder(BossOrder::Body + static_cast<int>(_bodyParts.size()));
    _bodyParts.emplace_back(part);
    return part;
}

void BossController::Initialize(GameplayController& run, int damage, int health) {
    _run = run;
    _damage = damage;
    _health = health;
    // The resting tint, to which a flash in Flinch returns.
    _material.SetColor(Material::Tint, GameplayConstants::Instance().greenColor);
    // Takes the last of the run's colours, so the list must not be empty.
    _background->setColor(run.parameters().colors.back());
    GameplayController::OnBackgroundColorChanged.Subscribe(
        *this, [this](Color color) { _background->setColor(color); });
    SetState(State::Idle);
}

void BossController::Activate() {
    // A second call changes nothing. The flag must be up before AddShots, which does nothing while
    // it is down.
    if (std::exchange(_activated, true))
        return;
    ResetAttack();
    AddShots();
}

void BossController::DoUpdate(float dt) {
    // The state is tested first, so the cooldown runs down in Idle only and stands still during an
    // attack or a flinch.
    if (_state != State::Idle || (_attackCooldownValue -= dt) > 0)
        return;
    PlaySound("preattack");
    SetState(State::Attack);
}

void BossController::SetState(State state) {
    _state = state;
    switch (state) {
    case State::Idle: return StartAnimationIdle();
    case State::Attack: return StartAnimationAttack();
    case State::Damage: return StartAnimationDamage();
    case State::Dead: return StartAnimationDead();
    }
}

void BossController::AddShots() {
    if (!_shots.empty() || !_activated)
        return;
    std::vector<int> columns{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
    // Each pick strikes out its column and both neighbours, so no two shots are adjacent: a pick
    // of 0 removes -1, 0 and 1. Three picks always succeed, since the first two remove at most 6
    // of the 11 columns. Four would still fit, but a fifth could find the list empty.
    for (int count = Random::Range(1, MaxShots + 1); count > 0; --count) {
        const int column = QvListExtension::Any(columns);
        std::erase_if(columns, [column](int other) { return std::abs(other - column) <= 1; });
        auto& shot = _shotPrefab.Spawn(node(), {static_cast<float>(column) * TileSize, ShotHeight});
        // Starts at nothing; Die judges by this scale whether a shot has been seen.
        shot.node().setScale(0);
        _shots.emplace_back(shot);
    }
}

void BossController::ActivateShots() {
    // Added and not assigned, so the overshoot carries over: a cooldown that ended at -0.01 makes
    // the next wait 0.01 shorter.
    _attackCooldownValue += AttackCooldown;
    gc().ShakeGameWithRotation(1);
    gc().PlayHaptic(HapticPattern::Success);
    PlaySound("attack");
    // The list is emptied before the first shot starts, which also frees it for the next AddShots.
    for (const auto& shot : std::exchange(_shots, {}))
        shot->Activate();
}

void BossController::FinishAttack() {
    SetState(State::Idle);
    AddShots();
}

void BossController::Damage(int value) {
    // A boss already at its limit ignores further hits, so Die and its CompleteStage don't run
    // again. With 2 of 3 taken, a hit of 2 stops at 3.
    if (_damage >= _health)
        return;
    _damage = std::min(_damage + value, _health);
    if (_damage < _health)
        Flinch();
    else
        Die();
}

void BossController::Flinch() {
    PlaySound("damage");
    const auto& constants = GameplayConstants::Instance();
    const Gradient flash{constants.yellowColor, constants.greenColor};
    _material.SetColor(Material::Tint, flash.from);
    // An earlier flash must end first, or two animations would write the same tint.
    _flash.Kill();
    _flash = Animate(*this).Value(0, 1, FlashSeconds, [this, flash](float share) {
        _material.SetColor(Material::Tint, flash.At(share));
    });
    // A hit during an attack only flashes and sounds, so the attack isn't broken off.
    if (_state == State::Idle)
        SetState(State::Damage);
}

void BossController::Die() {
    gc().PlayHaptic(HapticPattern::Success);
    PlaySound("dead");
    for (const auto& shot : std::exchange(_shots, {}))
        shot->RemoveWithEffect(shot->node().localScale().x > VisibleShotScale);
    // The parts leave `_material`, so a flash still running on it no longer colours them.
    SetMaterial(RunMaterials::current().enemiesActivated);
    // The target's place as seen from the boss, because the bursts are spawned under the boss's
    // node.
    const Vec2 centre = _target->position() - node().position();
    for (const Vec2 place : DeathBurstPlaces)
        DeathBurst.Spawn(node(), centre + place);
    SetState(State::Dead);
    gc().CompleteStage();
}

void BossController::SetMaterial(const Material& material) {
    for (const auto& part : _bodyParts)
        part->setMaterial(material);
}

int BossController::SideOfHero(const Node& part) const {
    // With the hero at 0.5 and the part at 0.1 the offset is 0.4 and the result 1; with the hero
    // at 0.3 it is 0.2, too near to look aside, and the result 0.
    const float offset = gc().playerController().position().x - part.position().x;
    if (std::abs(offset) < LookAsideDistance)
        return 0;
    return offset > 0 ? 1 : -1;
}

void BossController::PlaySound(std::string_view name) const {
    // No separator is put between the two, so `_sounds` has to end with its own if the clip's name
    // needs one.
    gc().PlayAudioClip(_sounds + std::string(name));
}

} // namespace quillrun
