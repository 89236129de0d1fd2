#pragma once

#include "core/GameObjectsPool/Prefab.h"
#include "engine/Render/Material.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class BossShotController;
class GameplayController;
class SpriteRenderer;

/// The boss that hovers above a Boss run. It sets out a few shots, drops them every few seconds, and ends the
/// run when the bombs have used up its health. A subclass gives it a body, acts out each state, and picks the
/// moment of an attack at which the shots fall.
class BossController : public Component {
public:
    enum class State { Idle, Attack, Damage, Dead };

    void Initialize(GameplayController& run, int damage, int health);
    /// At the hero's first move. Until then its attacks are empty.
    void Activate();
    void ResetAttack() { _attackCooldownValue = AttackCooldown; }
    virtual void DoUpdate(float dt);
    void Damage(int value);

    State state() const { return _state; }
    /// The share of its health that is left.
    float healthValue() const { return static_cast<float>(_health - _damage) / static_cast<float>(_health); }
    /// Where bombs fly to.
    Node& target() const { return *_target; }
    /// Those that wait for the next attack.
    const std::vector<Ref<BossShotController>>& shots() const { return _shots; }

protected:
    /// `sounds` is the common start of its clips' names.
    BossController(const Prefab<BossShotController>& shotPrefab, std::string sounds)
        : _shotPrefab(shotPrefab), _sounds(std::move(sounds)) {}

    /// For templates: the backdrop and the target.
    void Build(Node& root, Node& targetParent);
    /// A piece of the body, which flashes when the boss is hit. Each lies over those added before it.
    SpriteRenderer& AddBodyPart(Node& parent, std::string_view picture, Vec2 localPosition = {});

    /// Sets out shots at scale 0, unless some are waiting already.
    virtual void AddShots();
    /// A subclass first puts its parts back to rest.
    virtual void SetState(State state);
    virtual void StartAnimationIdle() = 0;
    virtual void StartAnimationAttack() = 0;
    virtual void StartAnimationDamage() = 0;
    virtual void StartAnimationDead() = 0;

    void ActivateShots();
    void FinishAttack();
    /// -1 or +1 when the hero is well to the left or right of a part, else 0.
    int SideOfHero(const Node& part) const;
    GameplayController& gc() const { return *_run; }

private:
    static constexpr float AttackCooldown = 5;

    void SetMaterial(const Material& material);
    void PlaySound(std::string_view name) const;
    void Flinch();
    void Die();

    const Prefab<BossShotController>& _shotPrefab;
    std::string _sounds;
    Ref<GameplayController> _run;
    Ref<SpriteRenderer> _background;
    Ref<Node> _target;
    std::vector<Ref<SpriteRenderer>> _bodyParts;
    Material _material = Material::Create();
    Tween _flash;

    std::vector<Ref<BossShotController>> _shots;
    State _state = State::Idle;
    bool _activated = false;
    int _damage = 0;
    int _health = 1;
    float _attackCooldownValue = AttackCooldown;
};

} // namespace quillrun
