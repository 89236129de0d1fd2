/*
 * Shows the stretch of a moving snake that falls within one tile, and puts looping rubble at the
 * tile's two edges. ShowBody turns the snake's progress into a cut of the picture strip and
 * switches the sprite and the box to match. Both edge methods go through Activate, which fills and
 * clears _left and _right, while OnUpdate stills those effects as Freeze comes and goes. The
 * direction has to be set before Reset, because OnReset turns the node by it.
 */
#include "core/GameObjects/WallSnakes/SnakePartController.h"

#include "core/GameObjects/Effects/Effects.h"
#include "core/GameObjects/Lanes.h"
#include "core/GameObjects/TemplateParts.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Render/ParticleSystem.h"

namespace quillrun {

namespace {

/// The side of a tile in the strip, whose rows are the frames.
constexpr int TilePixels = 12;

SpriteEffect& WallDamageTemplate(Node& root) {
    // At 60 chips a second, each living a quarter to half a second, some 15 to 30 are in the air
    // at once.
    root.Add<ParticleSystem>(ParticleSettings{.looping = true,
                                              .ratePerSecond = 60,
                                              .area = {0, 0.1f},
                                              .angle = {-50, 50},
                                              .speed = {0.3f, 0.8f},
                                              .lifetime = {0.25f, 0.5f},
                                              .gravity = {0, -1.5f},
                                              .frames = Sprite::Frames("run/particles/chip")})
        .setSortingLayer(SortingLayer::Effect);
    return root.Add<SpriteEffect>(EffectLook{.picture = "run/effects/breach", .looped = true},
                                  AddSprite(root, {}, SortingLayer::Effect));
}

} // namespace

const Prefab<SnakePartController> SnakePartPrefab("snakePart", SnakePartController::Template);
const Prefab<SpriteEffect> WallDamageEffect("eWallDamage", WallDamageTemplate);

SnakePartController& SnakePartController::Template(Node& root) {
    root.setTag(Tags::WallSnake);
    auto& part = root.Add<SnakePartController>();
    // The offset puts the box on the tile's centre, the point that ShowBody tests.
    part._boxCollider = root.Add<BoxCollider>(Vec2{0.10f, 0.08f}, Vec2{TileHalfSize, 0});
    part._spriteRenderer = AddSprite(root, {}, SortingLayer::Enemy, RunMaterials::current().enemies);
    return part;
}

void SnakePartController::ShowBody(float nose, int frameClock) {
    const float tail = nose - BodyLength;
    // The box is on while the nose is between 0.5 and 23.5 tiles, for at 23.5 the tail leaves the
    // centre. The sprite lasts longer, from just past 0 to just short of 24.
    _boxCollider->setEnabled(nose >= TileHalfSize && tail <= TileHalfSize);
    _spriteRenderer->setEnabled(nose > 0 && tail < TileSize);

    // The clock may run on without end: a strip 48 pixels high has 4 frames, so clock 6 shows
    // frame 2, cut at y 24.
    const int frame = frameClock % (_strip.height() / TilePixels);
    // The cut starts at the right end of the strip, where the head is, and moves left as the nose
    // advances.
    const Vec2i corner{_strip.width() - TilePixels - RoundToInt(nose * PixelsPerUnit), frame * TilePixels};
    _spriteRenderer->setSprite(_strip.SubRect(corner, {TilePixels, TilePixels}, {0, TilePixels / 2.0f}));
}

void SnakePartController::ActivateLeftEffect(bool activate, bool particlesOnly) {
    Activate(_left, activate, particlesOnly, -1);
}

void SnakePartController::ActivateRightEffect(bool activate) {
    Activate(_right, activate, false, 1);
}

void SnakePartController::OnReset() {
    Lanes::PointAlong(node(), _direction);
    // A nose of 0 switches off both the box and the sprite, whatever a reused part was left with.
    ShowBody(0, 0);
    _frozen = gc().isFrozen();
}

// Only a change of the frost touches the edges, so one made under it chips as any other does, and a thaw
// shows the warning's rubble too.
void SnakePartController::OnUpdate() {
    const bool frozen = gc().isFrozen();
    if (std::exchange(_frozen, frozen) == frozen)
        return;
    for (const Ref<SpriteEffect>& edge : {_left, _right})
        if (edge) {
            edge->sr().setEnabled(!frozen);
            edge->particles()->setEmissionEnabled(!frozen);
        }
}

void SnakePartController::OnRemove(bool addEffect) {
    // The edges are pooled objects of their own under this node, so they are given back before the
    // part goes.
    ActivateLeftEffect(false);
    ActivateRightEffect(false);
    if (!addEffect || !_spriteRenderer->enabled())
        return;
    // Under the run, since the snake goes too.
    SpriteEffect& effect = Effects::Destroy.Spawn(gc().node()).TintParticles(gc().destroyColors());
    effect.node().setPosition(node().position() + _direction * TileHalfSize);
}

// Starting an edge that already runs can add the rubble to a warning, but does not turn rubble
// back into a warning. Stopping clears the reference first, so a second stop does nothing.
void SnakePartController::Activate(Ref<SpriteEffect>& edge, bool activate, bool particlesOnly, float side) {
    if (!activate) {
        if (const Ref<SpriteEffect> effect = std::exchange(edge, nullptr))
            effect->RemoveWithEffect(false);
        return;
    }
    if (edge) {
        if (!particlesOnly)
            edge->sr().setEnabled(true);
        return;
    }
    const Color color = gc().activeColor();
    edge = WallDamageEffect.Spawn(node(), {side > 0 ? TileSize : 0, 0})
               .TintParticles(Gradient::Between(color, color, 1, 0));
    // The picture is made for a wall on the left; a side of 1 gives a scale of -1, which mirrors
    // it for the right.
    edge->node().setLocalScale({-side, 1});
    edge->sr().setEnabled(!particlesOnly);
    edge->particles()->setEmissionEnabled(true);
}

} // namespace quillrun
