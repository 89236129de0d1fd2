/*
 * Drives an ape boss by stepping through frames of body pictures and moving a head over them. A
 * new state begins with SetState, which puts body and head back to rest, and the StartAnimation
 * methods pick its pictures. DoUpdate then carries the state on: Idle turns the face to the hero,
 * Attack and Damage step through _bodyFrames until the last frame ends them, and Dead sinks the
 * parts out of sight.
 */
#include "core/GameObjects/Bosses/BossControllerKong.h"

#include "core/GameObjects/Bosses/BossOrder.h"
#include "core/GameObjects/Bosses/BossShotBarrel.h"
#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

namespace {

constexpr float AnimationRate = 10;
constexpr float BodyHeight = 0.19f;
constexpr float HeadHeight = 0.29f;
constexpr float OnePixel = 0.01f;
constexpr float SinkSpeed = 0.2f;

/// Frames of the attack.
constexpr int SnarlFrame = 2;
constexpr int ReleaseFrame = 6;
/// For each frame of the attack up to the release.
constexpr std::array AttackHeadHeights{HeadHeight, HeadHeight, 0.28f, 0.29f, 0.29f, 0.27f};

/// He has no legs, so whatever would come out under the ledge is cut off.
void SinkBehindLedge(SpriteRenderer& part, const Sprite& whole, float dt) {
    const float height = part.node().localPosition().y - SinkSpeed * dt;
    part.node().setLocalY(height);
    // The edge of the ledge is at local height 0, so the rows below it are the pivot's row less
    // the height in pixels. At 100 pixels a unit, a pivot 30 rows up and a height of 0.25 hide 5
    // rows. The clamp covers a part wholly above the edge or wholly below it.
    const int hidden = std::clamp(CeilToInt(whole.pivot().y - height * PixelsPerUnit), 0, whole.height());
    const Vec2i corner{0, hidden};
    // The pivot moves down by the rows removed, so the rows that are left stay where they were.
    part.setSprite(
        whole.SubRect(corner, {whole.width(), whole.height() - hidden}, whole.pivot() - corner.ToVec2()));
}

} // namespace

BossController& BossControllerKong::Template(Node& root) {
    root.setName("ape");
    auto& ape = root.Add<BossControllerKong>();
    ape.Build(root, root);
    ape._body = ape.AddBodyPart(root, "bosses/ape/idle", {0, BodyHeight});
    ape._head = ape.AddBodyPart(root, "bosses/ape/head", {0, HeadHeight});
    // Eyes and mouth hang from the head, so they follow its moves and their positions are offsets
    // from it.
    ape._eyes = ape.AddBodyPart(ape._head->node(), "bosses/ape/eyes");
    ape._mouth = ape.AddBodyPart(ape._head->node(), "bosses/ape/mouth");
    AddSprite(AddPart(root, "ledge"), "bosses/ape/ledge", SortingLayer::Boss, RunMaterials::current().walls)
        .setSortingOrder(BossOrder::Foreground);
    return ape;
}

BossControllerKong::BossControllerKong() : BossController(BossShotBarrelPrefab, "run/ape_") {}

void BossControllerKong::AddShots() {
    BossController::AddShots();
    for (const auto& shot : shots())
        Animate(shot).Scale(1, 0.2f).Delay(0.5f);
}

void BossControllerKong::SetState(State state) {
    // The idle loop has to end first, or it would go on writing the scale and the head height that
    // are reset here.
    _sequence.Kill();
    _body->node().setScale(1);
    _head->node().setLocalPosition({0, HeadHeight});
    BossController::SetState(state);
}

void BossControllerKong::StartAnimationIdle() {
    _mouth->setEnabled(false);
    PlayBody("bosses/ape/idle");
    _head->setSprite(FaceSprite(Face::Front));
    _sequence = Sequence(Ease::InOutQuad)
                    .Append(Animate(_body).ScaleY(1.1f, 1))
                    .Join(Animate(_head).LocalY(HeadHeight + OnePixel, 1))
                    .Append(Animate(_body).ScaleY(1, 1))
                    .Join(Animate(_head).LocalY(HeadHeight, 1))
                    .Loops(Tween::Forever);
}

void BossControllerKong::StartAnimationAttack() {
    PlayBody("bosses/ape/attack");
    _eyes->node().setLocalPosition({});
    _mouth->setEnabled(false);
}

void BossControllerKong::StartAnimationDamage() {
    PlayBody("bosses/ape/damage");
    _eyes->node().setLocalPosition({0, OnePixel});
    _mouth->setEnabled(true);
}

void BossControllerKong::StartAnimationDead() {
    PlayBody("bosses/ape/dead");
    _head->setSprite(FaceSprite(Face::Dead));
    _mouth->setEnabled(false);
    // SinkBehindLedge crops just the body and the head, so the eyes would show below the edge if
    // left on.
    _eyes->setEnabled(false);
}

void BossControllerKong::DoUpdate(float dt) {
    BossController::DoUpdate(dt);
    if (state() == State::Idle)
        return WatchHero();
    if (state() == State::Dead)
        return Collapse(dt);
    if (!_bodyFrames.Tick(dt))
        return;

    if (state() == State::Attack)
        AdvanceAttack();
    else if (_bodyFrames.atLast())
        SetState(State::Idle);
    else
        _bodyFrames.ShowNext(*_body);
}

void BossControllerKong::WatchHero() {
    const int side = SideOfHero(node());
    _head->setSprite(FaceSprite(side == 0 ? Face::Front : side > 0 ? Face::Right : Face::Left));
    _eyes->node().setLocalPosition({static_cast<float>(side) * OnePixel, 0});
}

void BossControllerKong::AdvanceAttack() {
    if (_bodyFrames.atLast())
        return FinishAttack();
    _bodyFrames.ShowNext(*_body);
    const int frame = _bodyFrames.index();
    _mouth->setEnabled(frame > SnarlFrame);
    if (frame == SnarlFrame)
        _head->setSprite(FaceSprite(Face::Attacking));
    // The last height, 0.27 at frame 5, holds from the release until SetState puts the head back.
    if (frame < ReleaseFrame)
        _head->node().setLocalY(AttackHeadHeights[frame]);
    else if (frame == ReleaseFrame)
        ActivateShots();
}

void BossControllerKong::Collapse(float dt) {
    if (_bodyFrames.Tick(dt) && !_bodyFrames.atLast())
        _bodyFrames.ShowNext(*_body);
    // Both cuts start from whole sprites, since the ones the parts hold have been cut by earlier
    // updates.
    SinkBehindLedge(*_body, _bodyFrames.sprite(), dt);
    SinkBehindLedge(*_head, FaceSprite(Face::Dead), dt);
}

void BossControllerKong::PlayBody(std::string_view picture) {
    _bodyFrames = FlipBook(picture, AnimationRate);
    _bodyFrames.Restart(*_body);
}

Sprite BossControllerKong::FaceSprite(Face face) {
    // The order of Face must match that of the frames in the head picture.
    return Sprite::Frames("bosses/ape/head").at(static_cast<std::size_t>(face));
}

} // namespace quillrun
