#pragma once

#include "engine/Core/EngineLocal.h"
#include "engine/Scene/Animator.h"
#include "engine/Scene/Node.h"
#include "engine/Time/Scheduler.h"
#include "engine/Time/Time.h"

namespace quillrun {

class CallbackList;

/// A piece of behaviour on a node. A subclass overrides the callbacks it needs. Whatever it starts from here
/// (routines, delayed calls, tweens, subscriptions) it owns and takes with it, so callbacks may capture
/// `this`. The constructor runs before there is a node: whatever needs one goes in WhenCreated.
class Component : public Object {
public:
    Node& node() const { return *_node; }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Enabled, on an active node: the state between WhenEnabled and WhenDisabled.
    bool live() const { return _live; }

    /// Takes this component off its node at the end of the frame. To destroy the node, ask the node.
    void RemoveComponent();

    /// Starts a routine, which also ends when the node becomes inactive.
    Job Run(Routine routine);
    /// Binds the routine also to what it walks, such as a scope that ends when a list is built again, or a
    /// node that it moves: it ends with the first of them, and its locals are then destroyed, which gives
    /// back whatever they hold.
    Job Run(Routine routine, std::initializer_list<Lifetime> scopes);
    void StopRoutines() { _routines.End(); }

    /// Calls back after this much game time, even if the node is inactive by then.
    Job After(float seconds, Action action);
    void CancelDelayedCalls() { _delayedCalls.End(); }

    /// Tweens a node or a component: `Animate(_panel).Scale(1, 0.3f)`, `Animate(_icon).Fade(0, 0.2f)`.
    template <std::derived_from<Object> T>
    Animator<T> Animate(T& target) const {
        return {*this, target};
    }
    template <class T>
    Animator<T> Animate(const Ref<T>& target) const {
        return {*this, *target};
    }
    Tween Sequence(Ease membersEase = Ease::OutQuad) const { return Tweens::Sequence(*this, membersEase); }
    /// Kills the tweens of a target, whoever owns them.
    static void KillTweensOf(Lifetime target, KillMode mode = KillMode::Abandon) {
        Tweens::KillOf(target, mode);
    }
    template <class T>
    static void KillTweensOf(const Ref<T>& target, KillMode mode = KillMode::Abandon) {
        Tweens::KillOf(target.lifetime(), mode);
    }
    void KillOwnTweens(KillMode mode = KillMode::Abandon) const { Tweens::KillOwnedBy(*this, mode); }

    /// Subscribes until this component is next disabled; call it in WhenEnabled. The handler is a lambda or a
    /// member function, with all of the signal's arguments or none. `signal.Subscribe(*this, ...)` is for
    /// life.
    template <class AnySignal, class Handler>
    void Listen(AnySignal& signal, Handler handler) {
        signal.Subscribe(_listening.Begin(), Bind(std::move(handler)));
    }

protected:
    /// Once, when the template that it belongs to is wired; also on an inactive node.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, at the start of the frame after it was first enabled.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Once. The rest of the subtree that goes with it can still be reached.
    virtual void WhenDestroyed() {}

    /// The box of this node has begun or ceased to overlap that of `other`.
    virtual void WhenContactEnters(Node& /*other*/) {}
    virtual void WhenContactExits(Node& /*other*/) {}

    virtual void WhenFocusChanges(bool /*focused*/) {}
    virtual void WhenAppPauses(bool /*paused*/) {}
    virtual void WhenAppQuits() {}

private:
    friend class Node;
    friend class Scene;
    friend class PhysicsWorld;
    friend class CallbackList;

    /// From the frame after it was enabled. These two are private because the defaults take the component off
    /// the engine's lists, so that only those who override them cost anything.
    virtual void EveryFrame();
    virtual void EveryStep();

    /// For the engine's own components, while they are live. A notice comes in the middle of a change, so it
    /// may only set a mark. A move is noticed again only after the node's world placement has been read.
    virtual void NoticeMoved() {}
    virtual void NoticeResized() {}
    /// A child came, went, changed its place in the order, its size or its pivot, or was switched on or off.
    virtual void NoticeChildrenChanged() {}

    template <class Handler>
    static Handler Bind(Handler handler) {
        return handler;
    }
    template <class Self, class... Args>
    auto Bind(void (Self::*member)(Args...)) {
        return [self = static_cast<Self*>(this), member](Args... args) { (self->*member)(args...); };
    }
    template <class Self, class... Args>
    auto Bind(void (Self::*member)(Args...) const) {
        return [self = static_cast<Self*>(this), member](Args... args) { (self->*member)(args...); };
    }

    void Create();
    void RefreshEnabled();
    void AnnounceDestruction();
    void End();

    /// The component's place in one CallbackList.
    struct Membership {
        int index = -1;
        bool wanted = true;
    };

    Node* _node = nullptr;
    LifetimeScope _routines;
    LifetimeScope _delayedCalls;
    LifetimeScope _listening;
    Membership _inStartList;
    Membership _inFrameList;
    Membership _inStepList;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _destroyed = false;
};

} // namespace quillrun
