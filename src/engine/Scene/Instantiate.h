#pragma once

#include "engine/Scene/Node.h"

#include <utility>

namespace quillrun {

/// While one exists, new components wait. When the outermost one ends, all are created, in the order in which
/// they were added, and then enabled.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

/// A build that is no part of any under way: its components are created and enabled as soon as it ends.
class SeparateBuildScope {
public:
    SeparateBuildScope();
    ~SeparateBuildScope();
    SeparateBuildScope(const SeparateBuildScope&) = delete;
    SeparateBuildScope& operator=(const SeparateBuildScope&) = delete;

private:
    int _outerBuilds;
    std::vector<Component*> _outerComponents;
};

/// Builds a template under `parent`. A template is a function that fills an empty node, wires its controller
/// and answers it:
///
///     PauseController& PauseTemplate(Node& root);
///     ...
///     Ref<PauseController> pause = Instantiate(PauseTemplate);
template <class Template, class... Args>
decltype(auto) Instantiate(Node& parent, Template&& build, Args&&... args) {
    const BuildScope scope;
    return build(parent.AddChild(), std::forward<Args>(args)...);
}

/// Builds a template at the top of the scene.
template <class Template, class... Args>
    requires std::invocable<Template, Node&, Args...>
decltype(auto) Instantiate(Template&& build, Args&&... args) {
    const BuildScope scope;
    return build(Node::Create(), std::forward<Args>(args)...);
}

} // namespace quillrun
