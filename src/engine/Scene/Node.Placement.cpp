/*
 * Sets a node's placement and rectangle, and works out its world transform only when that is read.
 * Setters mark the subtree as stale through MarkMoved, and RefreshPlacement later rebuilds one
 * node after its ancestors. Changes to anchors or size delta go through RefreshRect, which goes on
 * to the children only if the size changed.
 */
#include "engine/Scene/Node.h"

#include "engine/Scene/Component.h"

namespace quillrun {

void Node::setAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position)
        MarkMoved();
}

void Node::setLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees)
        MarkMoved();
}

void Node::setLocalScale(Vec2 scale) {
    if (std::exchange(_localScale, scale) != scale)
        MarkMoved();
}

void Node::setPosition(Vec2 position) {
    setLocalPosition(_parent ? _parent->toWorld().Unapply(position) : position);
}

float Node::rotation() const {
    return WrapDegrees(_localRotation + (_parent ? _parent->rotation() : 0));
}

void Node::setRotation(float degrees) {
    setLocalRotation(WrapDegrees(degrees - (_parent ? _parent->rotation() : 0)));
}

Vec2 Node::scale() const {
    return _parent ? _parent->scale() * _localScale : _localScale;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (_anchorMin == min && _anchorMax == max)
        return;
    _anchorMin = min;
    _anchorMax = max;
    RefreshRect();
}

void Node::setPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) == pivot)
        return;
    MarkMoved();
    NotifyParent();
}

void Node::setSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta)
        RefreshRect();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // The size delta comes first, because the next line reads it. Offsets of 10 and -10 with a
    // pivot of 0.5 give -20, then 10 - 20 * 0.5 = 0.
    setSizeDelta(max - min);
    setAnchoredPosition(min + _sizeDelta * _pivot);
}

void Node::Stretch(float margin) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({margin, margin}, {-margin, -margin});
}

Vec2 Node::anchorPoint() const {
    if (!_parent)
        return {};
    return _parent->_size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

const Affine& Node::RefreshPlacement() const {
    const Affine local = Affine::From(localPosition(), _localRotation, _localScale);
    _toWorld = _parent ? _parent->toWorld() * local : local;
    _moved = false;
    return _toWorld;
}

void Node::MarkMoved() {
    // A stale node has a stale subtree, so the walk can stop here. RefreshPlacement keeps this
    // true by refreshing the parent before it clears the node's own flag.
    if (std::exchange(_moved, true))
        return;
    Notify(&Component::NoticeMoved);
    for (const auto& child : _children)
        child->MarkMoved();
}

void Node::RefreshRect() {
    // Comes before the size check, because new anchors can move the node without resizing it.
    MarkMoved();
    const Vec2 size = anchorSpan() + _sizeDelta;
    if (std::exchange(_size, size) == size)
        return;
    for (const auto& child : _children)
        child->RefreshRect();
    Notify(&Component::NoticeResized);
    NotifyParent();
}

} // namespace quillrun
