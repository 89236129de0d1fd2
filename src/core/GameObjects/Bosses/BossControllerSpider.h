#pragma once

#include "core/GameObjects/Bosses/BossController.h"

#include <array>

namespace quillrun {

/// The spider. She walks along her web to lay her hatchlings one by one, and rears to let them go.
class BossControllerSpider final : public BossController {
public:
    static BossController& Template(Node& root);

    BossControllerSpider();
    void DoUpdate(float dt) override;

private:
    /// From the front. Each has a container, a left leg and a right one.
    static constexpr int LegPairs = 3;

    void WhenDisabled() override { StopWalking(); }

    void AddShots() override;
    void SetState(State state) override;
    void StartAnimationIdle() override;
    void StartAnimationAttack() override;
    void StartAnimationDamage() override;
    void StartAnimationDead() override;

    void WalkToNextShot();
    void StartWalking();
    void StopWalking();
    void LayShot();

    /// Each of these is a sequence whose members play together.
    Tween LiftLegs(float height, float seconds) const;
    Tween OpenMouth(float degrees, float seconds, Ease ease = Ease::OutQuad) const;
    /// Spreads the fangs and the front legs by `degrees`, and the middle legs by `middleDegrees`.
    Tween Pose(float headHeight, float degrees, float middleDegrees, float seconds, Ease ease) const;
    Tween Wince() const;
    Tween FoldLegs() const;

    Ref<Node> _bodyContainer;
    std::array<Ref<Node>, LegPairs> _legsContainers;
    std::array<Ref<Node>, 2 * LegPairs> _legs;
    std::array<Ref<Node>, 2> _mouth;
    Ref<Node> _back;
    Ref<Node> _head;
    Ref<Node> _faceAlive;
    Ref<Node> _faceDead;

    /// The next shot to lay.
    std::size_t _shotIndex = 0;
    bool _walking = false;
    Tween _sequence;
    Tween _mouthSequence;
    Tween _legsSequence;
    Tween _walk;
};

} // namespace quillrun
