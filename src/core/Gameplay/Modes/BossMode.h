#pragma once

#include "core/Gameplay/Modes/EndlessMode.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class BombController;
class BossController;

/// An endless climb under a boss, which is won by collecting bombs.
class BossMode final : public EndlessMode {
public:
    static constexpr int BossCount = 2;

    /// The bosses repeat past the last.
    BossMode(int bossIndex, int damage, int health)
        : _bossIndex(bossIndex), _damage(damage), _health(health) {}

    BossController& boss() const { return *_boss; }
    Sprite bombSprite() const;

    void Generate() override;
    void DoUpdate(float dt) override;
    void DoFixedUpdate() override;
    void ProcessBombCollection(GameSuperObject& bomb) override;
    void OnActivated() override;
    void OnCompleted() override;
    void OnPlayerDeath() override;
    void OnReviving() override;

private:
    void AddGameSectionBoss(bool instant);
    void PlaceBoss() const;
    void Explode(BombController& bomb);

    int _bossIndex;
    /// As the run begins.
    int _damage;
    int _health;
    Ref<BossController> _boss;
    /// Those in flight.
    std::vector<Ref<BombController>> _bombs;
};

} // namespace quillrun
