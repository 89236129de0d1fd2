/*
 * Keeps each component's stored index equal to its slot in the list. Removal only nulls the slot,
 * so positions hold during a pass, and the next pass closes the gaps.
 */
#include "engine/Scene/CallbackList.h"

#include "engine/Core/SpareRoom.h"

namespace quillrun {

void CallbackList::Add(Component& component) {
    Component::Membership& membership = component.*_membership;
    if (membership.index >= 0 || !membership.wanted)
        return;
    membership.index = static_cast<int>(_components.size());
    _components.push_back(&component);
}

void CallbackList::Remove(Component& component) {
    const int index = std::exchange((component.*_membership).index, -1);
    if (index < 0)
        return;
    _components[static_cast<std::size_t>(index)] = nullptr;
    _hasGaps = true;
}

void CallbackList::Retire(Component& component) {
    (component.*_membership).wanted = false;
    Remove(component);
}

void CallbackList::CloseGaps() {
    if (!std::exchange(_hasGaps, false))
        return;
    std::erase(_components, nullptr);
    ReleaseSpareRoom(_components);
    // After erasing the gap from A, null, C, C sits at 1 instead of 2; with a stale index, Remove
    // would clear the wrong slot.
    for (std::size_t i = 0; i < _components.size(); ++i)
        (_components[i]->*_membership).index = static_cast<int>(i);
}

} // namespace quillrun
