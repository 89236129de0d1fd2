/*
 * Puts the usual parts on a node while a template is being built. Each helper returns what it
 * added, so that the caller can keep a reference to it or go on setting it up.
 */
#include "core/GameObjects/TemplateParts.h"

namespace quillrun {

BoxCollider& AddBody(Node& node, std::string_view tag, int physicsLayer, float side, LayerMask senses) {
    node.setTag(tag);
    node.setLayer(physicsLayer);
    return node.Add<BoxCollider>(Vec2{side, side}, Vec2{}, senses);
}

SpriteRenderer& AddSprite(Node& node, std::string_view picture, SortingLayer layer,
                          const Material& material) {
    auto& renderer = node.Add<SpriteRenderer>(picture.empty() ? Sprite() : Sprite::Named(picture), material);
    renderer.setSortingLayer(layer);
    return renderer;
}

Node& AddPart(Node& parent, std::string name, Vec2 localPosition) {
    Node& part = parent.AddChild(std::move(name));
    part.setLocalPosition(localPosition);
    return part;
}

} // namespace quillrun
