/*
 * Puts each question to `PhysicsWorld::Cast` and picks from its sorted hits.
 */
#include "engine/Physics/Physics.h"

#include "engine/Engine.h"
#include "engine/Physics/PhysicsWorld.h"

namespace quillrun {

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    const std::span<const RayHit> hits =
        Engine::Local<PhysicsWorld>().Cast(origin, direction, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    const std::span<const RayHit> hits =
        Engine::Local<PhysicsWorld>().Cast(origin, direction, length, layers);
    // Copied out, because the span views a list that the next cast rewrites.
    return {hits.begin(), hits.end()};
}

// A ray of length 0 tests just the point. All its hits are at distance 0, so the order of enabling
// decides.
Node* Physics::OverlapPoint(Vec2 point, LayerMask layers, const BoxCollider* skip) {
    for (const RayHit& hit : Engine::Local<PhysicsWorld>().Cast(point, {}, 0, layers))
        if (hit.collider != skip)
            return hit.node;
    return nullptr;
}

} // namespace quillrun
