#pragma once

#include "engine/Scene/CallbackList.h"

#include <map>
#include <optional>

namespace quillrun {

/// The tree of all nodes, and the lists through which their components are called. Scenes are numbered
/// functions that fill the tree; loading one replaces all but the nodes that are kept across scenes.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& current();

    void Register(int index, Action build) { _builders[index] = std::move(build); }
    /// Loads the scene at the end of the frame.
    void Load(int index) { _nextIndex = index; }
    void LoadNow(int index);
    /// The loaded scene; -1 before the first.
    int index() const { return _index; }
    /// Raised with the old and the new index, once the new scene is built.
    Signal<int, int> changed;

    /// The hidden parent of the nodes at the top of the scene.
    const Node& root() const { return _root; }

    /// Searches of the whole scene, in tree order. They visit every node, so keep them out of busy frames.
    template <class T>
    static T* Find(Search search = Search::ActiveOnly) {
        return current()._root.GetInChildren<T>(search);
    }
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        return current()._root.GetAllInChildren<T>(search);
    }
    static std::vector<Node*> FindAllWithTag(std::string_view tag);

    /// The engine's turns.
    void StartComponents();
    void RunStepCallbacks();
    void RunFrameCallbacks();
    void FinishFrame();
    void ReleaseDestroyed();
    void AnnounceFocus(bool focused);
    void Quit();

private:
    friend class BuildScope;
    friend class Component;
    friend class Node;
    friend class SeparateBuildScope;

    void Create(Component& component);
    void EndBuild();
    void Delist(Component& component);
    void DestroyDoomed();
    void RemoveNow(Component& component);
    template <class Call>
    void ForEachLive(Call call);

    Node _root{"scene"};
    std::map<int, Action> _builders;
    int _index = -1;
    std::optional<int> _nextIndex;

    CallbackList _startList{&Component::_inStartList};
    CallbackList _frameList{&Component::_inFrameList};
    CallbackList _stepList{&Component::_inStepList};

    int _openBuilds = 0;
    std::vector<Component*> _componentsToCreate;
    /// A stack shared by nested activations, so that pooling an object allocates nothing.
    std::vector<Component*> _componentsToRefresh;

    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    /// Destroyed, but kept in memory while a callback of this frame may still be running in them.
    std::vector<std::unique_ptr<Node>> _destroyedNodes;
    std::vector<std::unique_ptr<Component>> _destroyedComponents;
};

} // namespace quillrun
