/*
 * Draws the stroke as two pictures stretched to one length. The length is set from outside during
 * a dash; after Detach each fixed step shortens it, and at zero the object removes itself.
 */
#include "core/GameObjects/Player/PlayerTrailController.h"

#include "core/GameObjects/TemplateParts.h"
#include "engine/Time/Time.h"

namespace quillrun {

namespace {

constexpr float UsualLengthMax = 0.5f;
constexpr float WrapSpeed = 5;

void Stretch(SpriteRenderer& line, float length) {
    // At least 1, as the edges may have no picture and the height is a divisor. A stroke of 24
    // pixels from a picture 8 high gets a scale of 3.
    const int ownLength = std::max(line.sprite().height(), 1);
    line.node().setLocalScale({1, std::max(length, 0.0f) * PixelsPerUnit / static_cast<float>(ownLength)});
}

} // namespace

const Prefab<PlayerTrailController> PlayerTrailPrefab("player-trail", PlayerTrailController::Template);

PlayerTrailController& PlayerTrailController::Template(Node& root) {
    root.setTag(Tags::PlayerTrail);
    auto& trail = root.Add<PlayerTrailController>();
    trail._edges = AddSprite(root.AddChild("edges"), {}, SortingLayer::Trail);
    trail._center = AddSprite(root.AddChild("center"), {}, SortingLayer::Trail);
    return trail;
}

void PlayerTrailController::Dress(std::span<const Sprite> pictures, Color color) {
    if (pictures.empty()) {
        _center->setSprite(Sprite::Named("run/effects/trail-centre"));
        _edges->setSprite(Sprite::Named("run/effects/trail-edges"));
    } else {
        _center->setSprite(pictures[0]);
        _edges->setSprite(pictures.size() > 1 ? pictures[1] : Sprite());
    }
    _center->setColor(color);
    _edges->setColor(color);
}

void PlayerTrailController::setLength(float length) {
    _length = std::clamp(length, 0.0f, _lengthMax);
    Stretch(*_center, _length);
    // The edges are half a tile shorter; below that length Stretch turns the negative value into
    // zero.
    Stretch(*_edges, _length - TileHalfSize);
}

void PlayerTrailController::OnReset() {
    _detached = false;
    _lengthMax = UsualLengthMax;
    setLength(0);
}

void PlayerTrailController::OnFixedUpdate() {
    if (!_detached)
        return;
    // At 5 units a second, a stroke of 0.5 is gone in about 0.1 s.
    setLength(_length - WrapSpeed * Time::Step);
    if (_length <= 0)
        RemoveWithEffect(false);
}

} // namespace quillrun
