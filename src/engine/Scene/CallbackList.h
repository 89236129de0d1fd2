#pragma once

#include "engine/Core/Guarded.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace quillrun {

/// A flat list of the components that get one callback, in the order in which they were added. The callback
/// may add and remove any component: a removed one leaves a gap, and a new one waits for the next pass.
class CallbackList {
public:
    explicit CallbackList(Component::Membership Component::*membership) : _membership(membership) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// Removes the component for good.
    void Retire(Component& component);

    template <class Call>
    void ForEach(Call call) {
        CloseGaps();
        for (std::size_t i = 0, count = _components.size(); i < count; ++i)
            if (Component* component = _components[i])
                Guarded([&] { call(*component); });
    }

private:
    void CloseGaps();

    Component::Membership Component::*_membership;
    std::vector<Component*> _components;
    bool _hasGaps = false;
};

} // namespace quillrun
