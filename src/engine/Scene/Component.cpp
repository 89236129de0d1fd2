/*
 * Takes a component through creation, enabling, disabling and destruction. RefreshEnabled works
 * out whether it should be live and acts only when that differs from `_live`. Creation and
 * destruction are flagged before their callbacks, so neither is announced twice, and End closes
 * the scopes without any callback.
 */
#include "engine/Scene/Component.h"

#include "engine/Core/Guarded.h"
#include "engine/Scene/Scene.h"

namespace quillrun {

void Component::setEnabled(bool enabled) {
    _enabled = enabled;
    RefreshEnabled();
}

void Component::RemoveComponent() {
    Scene::current()._doomedComponents.push_back(*this);
}

Job Component::Run(Routine routine) {
    return Run(std::move(routine), {});
}

Job Component::Run(Routine routine, std::initializer_list<Lifetime> scopes) {
    return alive() ? Scheduler::Start(_routines.Begin(), std::move(routine), scopes) : Job();
}

Job Component::After(float seconds, Action action) {
    return alive() ? Scheduler::After(_delayedCalls.Begin(), seconds, std::move(action)) : Job();
}

void Component::EveryFrame() {
    Scene::current()._frameList.Retire(*this);
}

void Component::EveryStep() {
    Scene::current()._stepList.Retire(*this);
}

void Component::Create() {
    if (!_destroyed && !std::exchange(_created, true))
        Guarded([this] { WhenCreated(); });
}

void Component::RefreshEnabled() {
    const bool live = _created && !_destroyed && _enabled && _node->active();
    if (_live == live)
        return;
    // Set before the callback, which may call setEnabled and so come back here.
    _live = live;
    if (live) {
        Scene::current()._startList.Add(*this);
        Guarded([this] { WhenEnabled(); });
    } else {
        Scene::current().Delist(*this);
        _listening.End();
        Guarded([this] { WhenDisabled(); });
    }
}

void Component::AnnounceDestruction() {
    if (std::exchange(_destroyed, true))
        return;
    // With `_destroyed` set this can only disable, so a live component gets WhenDisabled before
    // WhenDestroyed.
    RefreshEnabled();
    if (_created)
        Guarded([this] { WhenDestroyed(); });
}

void Component::End() {
    _destroyed = true;
    _routines.End();
    _delayedCalls.End();
    _listening.End();
    EndLifetime();
}

} // namespace quillrun
