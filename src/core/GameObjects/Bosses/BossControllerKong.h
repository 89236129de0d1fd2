#pragma once

#include "core/GameObjects/Bosses/BossController.h"
#include "core/GameObjects/FlipBook.h"

namespace quillrun {

/// The ape. He leans on a ledge, watches the hero, and shakes the barrels off it with his fists.
class BossControllerKong final : public BossController {
public:
    static BossController& Template(Node& root);

    BossControllerKong();
    void DoUpdate(float dt) override;

private:
    enum class Face { Front, Right, Left, Attacking, Dead };

    void AddShots() override;
    void SetState(State state) override;
    void StartAnimationIdle() override;
    void StartAnimationAttack() override;
    void StartAnimationDamage() override;
    void StartAnimationDead() override;

    void PlayBody(std::string_view picture);
    static Sprite FaceSprite(Face face);
    void WatchHero();
    void AdvanceAttack();
    void Collapse(float dt);

    Ref<SpriteRenderer> _body;
    Ref<SpriteRenderer> _head;
    Ref<SpriteRenderer> _mouth;
    Ref<SpriteRenderer> _eyes;
    FlipBook _bodyFrames;
    Tween _sequence;
};

} // namespace quillrun
