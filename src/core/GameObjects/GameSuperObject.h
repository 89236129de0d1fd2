#pragma once

#include "core/Constants/Tiles.h"
#include "core/GameObjectsPool/Prefab.h"
#include "engine/Render/Gradient.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Node.h"

namespace quillrun {

class GameplayController;
class ParticleSystem;
class PlayerController;
class SpriteEffect;

/// The base of everything that a stage is built of, and of its effects. An object comes from the pool, is
/// placed and Reset, and goes back with RemoveWithEffect. Its tweens, routines, delayed calls, subscriptions
/// and pooled children end there. It is updated only while its run is neither paused nor over.
class GameSuperObject : public Component {
public:
    /// Whoever places an object calls this once it is set up.
    void Reset();
    /// Does nothing to an object that is removed already.
    void RemoveWithEffect(bool addEffect);
    bool removed() const { return _removed; }
    /// Lasts until it is removed or reset again.
    Lifetime turnInPlay() { return _inPlay.Begin(); }

    /// Marks the object as touched; true the first time since it was reset.
    bool Touch() { return !std::exchange(_touched, true); }

    /// The rotor that carries it has made a quarter turn: clockwise for +1, counter-clockwise for -1.
    virtual void OnRotated(int /*direction*/) {}

    /// The particle system on its own node, or null.
    ParticleSystem* particles() const { return _particles.get(); }

protected:
    virtual void OnAwake() {}
    virtual void OnReset() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnRemove(bool /*addEffect*/) {}

    /// The run that it was placed in.
    GameplayController& gc() const { return *_run; }
    PlayerController& playerController() const;
    Vec2 playerPosition() const;

    /// Subscribes to an event of the run until the object is removed or reset again; call it in OnReset.
    template <class AnySignal, class Handler>
    void ListenInPlay(AnySignal& signal, Handler handler) {
        signal.Subscribe(_inPlay.Begin(), std::move(handler));
    }

    /// Leaves an effect where this object is, under its parent; the second form colours its particles.
    SpriteEffect& LeaveEffect(const Prefab<SpriteEffect>& effect) const;
    SpriteEffect& LeaveEffect(const Prefab<SpriteEffect>& effect, const Gradient& colors) const;
    /// Removes the pooled objects directly under this one.
    void RemoveChildren(bool addEffect);

    /// Whether `other` is less than a tile, shortened by `reduceDistance`, ahead on every axis of
    /// `direction`.
    bool CollidedWithTransformAndDirection(const Node& other, Vec2 direction, float reduceDistance) const;

private:
    friend class GameObjectsPool;

    void WhenCreated() final;
    void EveryFrame() final;
    void EveryStep() final;
    bool isRunning() const;

    Ref<GameplayController> _run;
    Ref<ParticleSystem> _particles;
    LifetimeScope _inPlay;
    bool _touched = false;
    bool _removed = true;
};

} // namespace quillrun
