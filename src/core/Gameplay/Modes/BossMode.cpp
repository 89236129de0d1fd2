/*
 * Stacks sections for the climbing hero and holds the boss at a fixed height over the camera.
 * Generate builds the first sections before it creates the boss; each physics step then adds a
 * section if one is due, moves the camera and places the boss. A collected bomb does not count at
 * once: it flies to the boss, and Explode deals the damage and reports the collection.
 */
#include "core/Gameplay/Modes/BossMode.h"

#include "core/Constants/GameplayConstants.h"
#include "core/Constants/Tags.h"
#include "core/GameObjects/Bosses/BombController.h"
#include "core/GameObjects/Bosses/BossControllerKong.h"
#include "core/GameObjects/Bosses/BossControllerSpider.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Gameplay/ScreenEffects.h"
#include "engine/Scene/Instantiate.h"

namespace quillrun {

namespace {

/// Above the hero.
constexpr float BossCameraOffset = 0.24f;
constexpr float BossOffset = 1.05f;

struct BossKind {
    BossController& (*build)(Node& root);
    std::string_view bomb;
};

const BossKind& KindOf(int bossIndex) {
    static constexpr std::array<BossKind, BossMode::BossCount> Kinds{{
        {BossControllerKong::Template, "bosses/ape/bomb"},
        {BossControllerSpider::Template, "bosses/spider/bomb"},
    }};
    // The remainder makes the kinds repeat: index 2 gives the ape again, 3 the spider.
    return Kinds[static_cast<std::size_t>(bossIndex) % Kinds.size()];
}

} // namespace

Sprite BossMode::bombSprite() const {
    return Sprite::Named(KindOf(_bossIndex).bomb);
}

void BossMode::Generate() {
    _planner.SetChances(GameplayConstants::Instance().bossSectionsChances);
    for (int built = 0; built < SectionsOnScreen; ++built)
        AddGameSectionBoss(true);
    gc().camera().setPosition({0, BossCameraOffset});

    _boss = Instantiate(node(), KindOf(_bossIndex).build);
    _boss->Initialize(gc(), _damage, _health);
    PlaceBoss();
}

void BossMode::AddGameSectionBoss(bool instant) {
    BuildSection(_planner.CalculateNextGameSection(), gc().parameters().wallIndex, instant);
    // The plan stays short of the zone's exit for ever.
    if (_planner.position() < SectionsOnScreen)
        _planner.Advance(0);
}

void BossMode::PlaceBoss() const {
    _boss->node().setPosition(gc().camera().position() + Vec2{0, BossOffset - BossCameraOffset});
}

void BossMode::DoUpdate(float dt) {
    _boss->DoUpdate(dt);
}

void BossMode::DoFixedUpdate() {
    if (needsSection())
        AddGameSectionBoss(false);
    gc().camera().Climb(hero().position().y + BossCameraOffset);
    // Comes after the camera has moved, since the boss is placed from the camera's position and
    // would otherwise trail it by a step.
    PlaceBoss();
}

void BossMode::ProcessBombCollection(GameSuperObject& bomb) {
    const Ref thrown = bomb.node().Get<BombController>();
    // A bomb in flight is left alone, so that a second contact neither launches it again nor lists
    // it twice.
    if (thrown->flying())
        return;
    _bombs.push_back(thrown);
    thrown->FlyTo(*_boss, [this, thrown] { Explode(*thrown); });
}

void BossMode::Explode(BombController& bomb) {
    gc().PlayHaptic(HapticPattern::Heavy);
    gc().PlayAudioClip("run/bomb_hit");
    // Off the list before it is removed, so that OnPlayerDeath does not remove it once more.
    std::erase(_bombs, &bomb);
    bomb.RemoveWithEffect(true);
    _boss->Damage(1);
    gc().ProcessObjectCollection(Tags::Bomb);
    gc().screen().BlinkGameShort(GameplayConstants::Instance().flashColor);
}

void BossMode::OnActivated() {
    _boss->Activate();
}

void BossMode::OnCompleted() {
    gc().screen().ShakeGame(0.4f, ShakeType::Infinite);
    gc().screen().BlinkGameLongLong(GameplayConstants::Instance().flashColor);
}

void BossMode::OnPlayerDeath() {
    // The exchange empties the member first, so the loop walks a list of its own that no change to
    // _bombs can upset.
    for (const auto& bomb : std::exchange(_bombs, {}))
        bomb->RemoveWithEffect(true);
}

void BossMode::OnReviving() {
    _boss->ResetAttack();
}

} // namespace quillrun
