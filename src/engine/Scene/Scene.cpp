/*
 * Builds, runs and tears down the tree of nodes. Components made while a build is open wait for
 * the outermost one to close, and then all are created before the first is enabled.
 * StartComponents moves waiting components to the frame and step lists, which the Run methods go
 * through. FinishFrame removes what is doomed and only then carries out a requested load.
 * Destroyed components stay in memory until ReleaseDestroyed.
 */
#include "engine/Scene/Scene.h"

#include "engine/Core/SpareRoom.h"
#include "engine/Engine.h"
#include "engine/Scene/Instantiate.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillrun {
namespace {

// Depth first, a parent before its children. An inactive child hides its whole subtree, and
// `parent` itself is not tested.
void CollectTagged(const Node& parent, std::string_view tag, std::vector<Node*>& found) {
    for (Node* child : parent.children()) {
        if (!child->active())
            continue;
        if (child->tag() == tag)
            found.push_back(child);
        CollectTagged(*child, tag, found);
    }
}

} // namespace

BuildScope::BuildScope() {
    ++Scene::current()._openBuilds;
}

BuildScope::~BuildScope() {
    Scene::current().EndBuild();
}

// A count of 1 and an empty list let the inner build finish at its own end, even inside an open
// one.
SeparateBuildScope::SeparateBuildScope()
    : _outerBuilds(std::exchange(Scene::current()._openBuilds, 1)),
      _outerComponents(std::exchange(Scene::current()._componentsToCreate, {})) {}

SeparateBuildScope::~SeparateBuildScope() {
    Scene& scene = Scene::current();
    // Must come before the outer state returns: the count falls from 1 to 0, so the inner
    // components are created here.
    scene.EndBuild();
    scene._openBuilds = _outerBuilds;
    scene._componentsToCreate = std::move(_outerComponents);
}

Scene::Scene() = default;
Scene::~Scene() = default;

Scene& Scene::current() {
    return Engine::Local<Scene>();
}

void Scene::LoadNow(int index) {
    const auto builder = _builders.find(index);
    if (builder == _builders.end())
        return Console::Error(fmt::format("There is no scene {}", index));

    for (Node* node : _root.children())
        if (!node->_keptAcrossScenes)
            node->DestroyNow();
    // Set before the builder runs, so code called from it already sees the new index.
    const int previous = std::exchange(_index, index);
    Guarded(builder->second);
    changed.Raise(previous, index);
}

std::vector<Node*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<Node*> found;
    CollectTagged(current()._root, tag, found);
    return found;
}

void Scene::Create(Component& component) {
    if (_openBuilds > 0)
        return _componentsToCreate.push_back(&component);
    component.Create();
    component.RefreshEnabled();
}

void Scene::EndBuild() {
    if (--_openBuilds > 0)
        return;
    // Taken out first, so a build opened by a Create below collects into a fresh list, not the one
    // being walked.
    const std::vector<Component*> built = std::exchange(_componentsToCreate, {});
    for (Component* component : built)
        component->Create();
    for (Component* component : built)
        component->RefreshEnabled();
}

void Scene::Delist(Component& component) {
    _startList.Remove(component);
    _frameList.Remove(component);
    _stepList.Remove(component);
}

// A reused component joins the lists at the same moment as a new one, so a warm pool plays like a cold one.
void Scene::StartComponents() {
    _startList.ForEach([this](Component& component) {
        _startList.Remove(component);
        _frameList.Add(component);
        _stepList.Add(component);
        // A reused component is already marked as started: it rejoins the lists without a second
        // WhenStarted.
        if (!std::exchange(component._started, true))
            component.WhenStarted();
    });
}

void Scene::RunStepCallbacks() {
    _stepList.ForEach([](Component& component) { component.EveryStep(); });
}

void Scene::RunFrameCallbacks() {
    _frameList.ForEach([](Component& component) { component.EveryFrame(); });
}

void Scene::FinishFrame() {
    DestroyDoomed();
    // Emptied before loading, so a Load requested by the new scene's builder survives until the
    // next FinishFrame.
    if (const std::optional<int> next = std::exchange(_nextIndex, std::nullopt))
        LoadNow(*next);
}

void Scene::DestroyDoomed() {
    // By index, with the size read anew each round, because callbacks may doom more and make the
    // vector move.
    for (std::size_t i = 0; i < _doomedComponents.size(); ++i)
        if (Component* component = _doomedComponents[i].get())
            RemoveNow(*component);
    _doomedComponents.clear();
    ReleaseSpareRoom(_doomedComponents);
    for (std::size_t i = 0; i < _doomedNodes.size(); ++i)
        if (Node* node = _doomedNodes[i].get())
            node->DestroyNow();
    _doomedNodes.clear();
    ReleaseSpareRoom(_doomedNodes);
}

void Scene::RemoveNow(Component& component) {
    component.AnnounceDestruction();
    component.End();
    auto& siblings = component.node()._components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves before the slot is erased, so `component` stays valid for the callers still
    // using it.
    _destroyedComponents.push_back(std::move(*place));
    siblings.erase(place);
}

void Scene::ReleaseDestroyed() {
    _destroyedComponents.clear();
    _destroyedNodes.clear();
    ReleaseSpareRoom(_destroyedComponents);
    ReleaseSpareRoom(_destroyedNodes);
}

template <class Call>
void Scene::ForEachLive(Call call) {
    // The search result is a separate list, and `live` is asked just before each call, since an
    // earlier call may have changed it.
    for (Component* component : FindAll<Component>())
        if (component->live())
            Guarded([&] { call(*component); });
}

void Scene::AnnounceFocus(bool focused) {
    ForEachLive([=](Component& component) { component.WhenFocusChanges(focused); });
    ForEachLive([=](Component& component) { component.WhenAppPauses(!focused); });
}

void Scene::Quit() {
    ForEachLive([](Component& component) { component.WhenAppQuits(); });
    _root.SetActive(false);
    while (_root.childCount() > 0)
        _root.child(_root.childCount() - 1).DestroyNow();
}

} // namespace quillrun
