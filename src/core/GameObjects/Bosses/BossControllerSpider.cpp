/*
 * Moves a spider boss by tweens on a tree of nodes: legs in pairs, a back, and a head with fangs
 * and two faces. AddShots starts a chain in which WalkToNextShot brings the body to a shot,
 * LayShot makes that shot grow, and its end calls WalkToNextShot again. SetState breaks the chain
 * and puts the parts back to rest before a new state starts its own _sequence. An attack releases
 * the shots from within that sequence, and a wince ends by taking up the chain.
 */
#include "core/GameObjects/Bosses/BossControllerSpider.h"

#include "core/GameObjects/Bosses/BossOrder.h"
#include "core/GameObjects/Bosses/BossShotController.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"

#include <fmt/format.h>

namespace quillrun {

namespace {

constexpr std::string_view RunAudio = "run/spider_run";
constexpr float OnePixel = 0.01f;
/// World units a second.
constexpr float WalkSpeed = 1;
constexpr float StrideHeight = 0.02f;
constexpr float SpreadDegrees = 20;

struct LegPair {
    std::string_view name;
    /// Of the right leg, and so is the way it folds in death.
    Vec2 hip;
    Vec2 fold;
};

constexpr std::array<LegPair, 3> LegLayout{{
    {"front", {0.11f, 0.26f}, {-0.02f, 0.03f}},
    {"middle", {0.12f, 0.33f}, {-0.04f, 0.02f}},
    {"hind", {0.13f, 0.40f}, {-0.04f, 0}},
}};
constexpr Vec2 RightFang{0.05f, 0.19f};

/// Even parts are on the left.
constexpr float SideOf(int part) {
    return part % 2 == 0 ? -1.0f : 1.0f;
}

constexpr std::string_view SideName(int part) {
    return part % 2 == 0 ? "left" : "right";
}

} // namespace

BossController& BossControllerSpider::Template(Node& root) {
    root.setName("spider");
    auto& spider = root.Add<BossControllerSpider>();
    AddSprite(AddPart(root, "web"), "bosses/spider/web", SortingLayer::Boss)
        .setSortingOrder(BossOrder::Scenery);
    Node& body = AddPart(root, "body");
    // The body is a node of its own, so that it can walk and sink while the web stays. The target
    // hangs from it and goes along.
    spider._bodyContainer = body;
    spider.Build(root, body);

    // From the hind pair to the front one, since later parts lie over earlier ones. Pair 1 has
    // legs 2 (left) and 3 (right).
    for (int pair = LegPairs - 1; pair >= 0; --pair) {
        spider._legsContainers[pair] = AddPart(body, "legs");
        for (const int leg : {2 * pair, 2 * pair + 1}) {
            const std::string picture =
                fmt::format("bosses/spider/leg-{}-{}", LegLayout[pair].name, SideName(leg));
            spider._legs[leg] = spider
                                    .AddBodyPart(*spider._legsContainers[pair], picture,
                                                 LegLayout[pair].hip * Vec2{SideOf(leg), 1})
                                    .node();
        }
    }
    spider._back = spider.AddBodyPart(body, "bosses/spider/back").node();

    Node& head = AddPart(body, "head");
    spider._head = head;
    for (const int fang : {0, 1})
        spider._mouth[fang] = spider
                                  .AddBodyPart(head, fmt::format("bosses/spider/fang-{}", SideName(fang)),
                                               RightFang * Vec2{SideOf(fang), 1})
                                  .node();
    spider.AddBodyPart(head, "bosses/spider/head");
    spider._faceAlive = spider.AddBodyPart(head, "bosses/spider/face-alive").node();
    spider._faceDead = spider.AddBodyPart(head, "bosses/spider/face-dead").node();
    spider._faceDead->SetActive(false);
    return spider;
}

BossControllerSpider::BossControllerSpider() : BossController(BossShotPrefab, "run/spider_") {}

void BossControllerSpider::DoUpdate(float dt) {
    BossController::DoUpdate(dt);
    // The side is measured from the body container, since that is the node that walks.
    _faceAlive->setLocalX(static_cast<float>(SideOfHero(*_bodyContainer)) * OnePixel);
}

void BossControllerSpider::SetState(State state) {
    // This ends _legsSequence and the running sound; the loop below ends the other tweens. A live
    // _walk would still lay a shot on arrival, in the middle of the new state.
    StopWalking();
    for (const Tween& tween : {_sequence, _mouthSequence, _walk})
        tween.Kill();
    for (const auto& fang : _mouth)
        fang->setLocalRotation(0);
    for (const auto& leg : _legs)
        leg->setLocalRotation(0);
    for (const auto& container : _legsContainers)
        container->setLocalPosition({});
    _back->setLocalPosition({});
    _head->setLocalPosition({});
    BossController::SetState(state);
}

void BossControllerSpider::AddShots() {
    BossController::AddShots();
    _shotIndex = 0;
    WalkToNextShot();
}

void BossControllerSpider::WalkToNextShot() {
    // The chain stops here when the shots run out or the state is no longer Idle. _shotIndex keeps
    // its value, so a later call goes on with the first shot not yet laid.
    if (state() != State::Idle || _shotIndex >= shots().size())
        return;
    const float x = shots()[_shotIndex]->node().localPosition().x;
    const float distance = std::abs(x - _bodyContainer->localPosition().x);
    // If she is already in place, the legs keep still, but the tween below still takes 0.2
    // seconds. A walk of 0.5 units lasts 0.5 / 1 + 0.2 = 0.7 seconds.
    if (distance > 0.001f)
        StartWalking();
    _walk = Animate(_bodyContainer).LocalX(x, distance / WalkSpeed + 0.2f).Linear().OnComplete([this] {
        LayShot();
    });
}

void BossControllerSpider::StartWalking() {
    _legsSequence.Kill();
    _legsSequence = Sequence()
                        .Append(LiftLegs(StrideHeight, 0.1f))
                        .Append(LiftLegs(-StrideHeight, 0.1f))
                        .Loops(Tween::Forever);
    _walking = true;
    gc().PlayAudioClip(RunAudio, 1, 1, true);
}

void BossControllerSpider::StopWalking() {
    _legsSequence.Kill();
    // Changes of state and disabling also come through here, so the flag limits the stop to a
    // sound that StartWalking has begun.
    if (std::exchange(_walking, false))
        gc().StopAudioClip(RunAudio);
}

void BossControllerSpider::LayShot() {
    StopWalking();
    _legsSequence = LiftLegs(0, 0.1f);
    _mouthSequence.Kill();
    _mouthSequence = Sequence().Append(OpenMouth(-SpreadDegrees, 0.1f)).Append(OpenMouth(0, 0.1f)).Loops(2);
    gc().PlayAudioClip("run/spider_create");
    // The index moves on before the shot has grown. SetState doesn't end this tween, so a hit in
    // those 0.3 seconds leaves the shot growing. The damage sequence lasts 0.7 seconds, so the
    // callback finds the state Damage and does nothing.
    Animate(shots()[_shotIndex++]).Scale(1, 0.3f).OnComplete([this] { WalkToNextShot(); });
}

void BossControllerSpider::StartAnimationIdle() {
    _sequence = Sequence(Ease::InOutQuad)
                    .Append(Animate(_back).LocalY(2 * OnePixel, 1))
                    .Join(Animate(_head).LocalY(OnePixel, 1))
                    .Append(Animate(_back).LocalY(0, 1))
                    .Join(Animate(_head).LocalY(0, 1))
                    .Loops(Tween::Forever);
}

void BossControllerSpider::StartAnimationAttack() {
    // Rearing takes 0.2 seconds and coming down 0.1, so the shots fall at 0.3 and the attack
    // finishes at 0.5.
    _sequence = Sequence()
                    .Append(Pose(4 * OnePixel, SpreadDegrees, 0, 0.2f, Ease::OutQuad))
                    .Join(Animate(_legsContainers[0]).LocalY(StrideHeight, 0.2f))
                    .Append(Pose(0, 0, 0, 0.1f, Ease::InQuad))
                    .Join(Animate(_legsContainers[0]).LocalY(0, 0.1f))
                    .AppendCallback([this] { ActivateShots(); })
                    .AppendInterval(0.2f)
                    .OnComplete([this] { FinishAttack(); });
}

void BossControllerSpider::StartAnimationDamage() {
    _sequence = Sequence()
                    .Append(Wince())
                    .AppendInterval(0.3f)
                    .Append(Pose(0, 0, 0, 0.3f, Ease::InQuad))
                    .OnComplete([this] {
                        SetState(State::Idle);
                        // SetState has killed _walk, so the shots not yet laid need a new start.
                        // It must come after the return to Idle, or WalkToNextShot would do
                        // nothing.
                        WalkToNextShot();
                    });
}

void BossControllerSpider::StartAnimationDead() {
    // At 0.2 seconds the face changes; then the fall, the drooping head and the folding legs begin
    // together.
    _sequence = Sequence(Ease::InQuad)
                    .Append(Wince())
                    .AppendInterval(0.1f)
                    .AppendCallback([this] {
                        _faceAlive->SetActive(false);
                        _faceDead->SetActive(true);
                    })
                    .Append(Animate(_bodyContainer).LocalY(-0.2f, 2.5f))
                    .Join(Animate(_head).LocalY(-2 * OnePixel, 0.2f))
                    .Join(FoldLegs());
}

Tween BossControllerSpider::LiftLegs(float height, float seconds) const {
    const Tween lift = Sequence(Ease::InOutQuad);
    // A height of 0.02 moves the front and hind pairs up by 0.02 and the middle one down by as
    // much. StartWalking alternates the sign to make a stride, and 0 brings all the pairs back to
    // rest.
    for (int pair = 0; pair < LegPairs; ++pair)
        lift.Insert(0, Animate(_legsContainers[pair]).LocalY(pair % 2 == 0 ? height : -height, seconds));
    return lift;
}

Tween BossControllerSpider::OpenMouth(float degrees, float seconds, Ease ease) const {
    return Sequence(ease)
        .Append(Animate(_mouth[0]).Rotate(-degrees, seconds))
        .Join(Animate(_mouth[1]).Rotate(degrees, seconds));
}

Tween BossControllerSpider::Pose(float headHeight, float degrees, float middleDegrees, float seconds,
                                 Ease ease) const {
    const Tween pose = Sequence(ease)
                           .Append(Animate(_head).LocalY(headHeight, seconds))
                           .Join(OpenMouth(degrees, seconds, ease));
    // Legs 0 and 1 are the front pair, 2 and 3 the middle one; the hind legs take no part. With 20
    // degrees, the left front leg turns to -20 and the right one to 20.
    for (int leg = 0; leg < 4; ++leg)
        pose.Join(Animate(_legs[leg]).Rotate(SideOf(leg) * (leg < 2 ? degrees : middleDegrees), seconds));
    return pose;
}

Tween BossControllerSpider::Wince() const {
    return Pose(2 * OnePixel, SpreadDegrees, 2 * SpreadDegrees, 0.1f, Ease::OutQuad);
}

Tween BossControllerSpider::FoldLegs() const {
    const Tween fold = Sequence(Ease::InQuad);
    for (int leg = 0; leg < 2 * LegPairs; ++leg) {
        const LegPair& pair = LegLayout[leg / 2];
        // The right front leg goes from (0.11, 0.26) to (0.09, 0.29), and the left one to the
        // mirror image, (-0.09, 0.29).
        fold.Insert(0, Animate(_legs[leg]).LocalMove((pair.hip + pair.fold) * Vec2{SideOf(leg), 1}, 0.2f));
        // Takes back the spread that Wince has left in the front and middle legs.
        fold.Insert(0, Animate(_legs[leg]).Rotate(0, 0.2f));
    }
    return fold;
}

} // namespace quillrun
