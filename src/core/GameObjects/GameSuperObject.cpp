/*
 * Runs the life cycle that pooled objects share. Reset binds the object to the current run and
 * clears what the last use left behind, the engine's per-frame calls are passed on only while that
 * run is going, and RemoveWithEffect tears everything down before the pool takes the object back.
 */
#include "core/GameObjects/GameSuperObject.h"

#include "core/GameObjects/Effects/SpriteEffect.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Render/ParticleSystem.h"

namespace quillrun {

void GameSuperObject::WhenCreated() {
    _particles = node().Get<ParticleSystem>();
    OnAwake();
}

void GameSuperObject::Reset() {
    _run = GameplayController::Instance();
    _touched = _removed = false;
    // Ends the old subscriptions before OnReset makes new ones, so a second Reset doesn't double
    // them.
    _inPlay.End();
    OnReset();
    if (_particles)
        _particles->Play();
}

void GameSuperObject::RemoveWithEffect(bool addEffect) {
    // Marked first, so a removal that comes back here from OnRemove or a child stops at once.
    if (std::exchange(_removed, true))
        return;
    _inPlay.End();
    // Runs while the node still has its parent and position, which LeaveEffect needs.
    OnRemove(addEffect);
    RemoveChildren(false);
    KillOwnTweens();
    KillTweensOf(node());
    CancelDelayedCalls();
    GameObjectsPool::Instance().ReturnGameObject(*this);
}

void GameSuperObject::RemoveChildren(bool addEffect) {
    // Removing a child may take several out of the list, hence the clamp: if i is 3 and two
    // children are left, the next index is 1.
    for (int i = node().childCount() - 1; i >= 0; i = std::min(i, node().childCount()) - 1)
        if (auto* child = node().child(i).Get<GameSuperObject>())
            child->RemoveWithEffect(addEffect);
}

bool GameSuperObject::isRunning() const {
    return _run && !_run->gamePaused();
}

void GameSuperObject::EveryFrame() {
    if (isRunning())
        OnUpdate();
}

void GameSuperObject::EveryStep() {
    if (isRunning())
        OnFixedUpdate();
}

PlayerController& GameSuperObject::playerController() const {
    return gc().playerController();
}

Vec2 GameSuperObject::playerPosition() const {
    return playerController().position();
}

SpriteEffect& GameSuperObject::LeaveEffect(const Prefab<SpriteEffect>& effect) const {
    // Spawned beside this object, not under it, so that it isn't removed along with it.
    return effect.Spawn(*node().parent(), node().localPosition());
}

SpriteEffect& GameSuperObject::LeaveEffect(const Prefab<SpriteEffect>& effect, const Gradient& colors) const {
    return LeaveEffect(effect).TintParticles(colors);
}

bool GameSuperObject::CollidedWithTransformAndDirection(const Node& other, Vec2 direction,
                                                        float reduceDistance) const {
    const Vec2 offset = other.position() - node().position();
    // An axis is clear when the gap, measured along the heading, is at least `reach`. An axis
    // without a heading is never clear, so for a move to the right only x decides.
    const auto isClear = [reach = TileSize - reduceDistance](float heading, float gap) {
        return heading != 0 && (heading > 0 ? gap : -gap) >= reach;
    };
    return !isClear(direction.x, offset.x) && !isClear(direction.y, offset.y);
}

} // namespace quillrun
