/*
 * Tells the physics world when a box comes, goes, or changes its size, offset or placement.
 */
#include "engine/Physics/BoxCollider.h"

#include "engine/Engine.h"
#include "engine/Physics/PhysicsWorld.h"

namespace quillrun {

void BoxCollider::setSize(Vec2 size) {
    _size = size;
    NoticeMoved();
}

void BoxCollider::setOffset(Vec2 offset) {
    _offset = offset;
    NoticeMoved();
}

void BoxCollider::WhenEnabled() {
    Engine::Local<PhysicsWorld>().Add(*this);
}

void BoxCollider::WhenDisabled() {
    Engine::Local<PhysicsWorld>().Remove(*this);
}

void BoxCollider::NoticeMoved() {
    // A box that is not live needs no mark, since `Add` marks it on enabling.
    if (live())
        Engine::Local<PhysicsWorld>().MarkStale(*this);
}

} // namespace quillrun
