/*
 * Keeps a node's exemptions as bits in one component, and looks for them upwards through its
 * parents.
 */
#include "app/UI/Kit/Leeway.h"

namespace quillrun {

void Leeway::Grant(Node& node, Kind kind) {
    // Granting Overhang and then Overlap leaves one component with 1 | 2 = 3.
    if (auto* leeway = node.Get<Leeway>())
        leeway->_kinds |= kind;
    else
        node.Add<Leeway>(kind);
}

bool Leeway::Allows(const Node& node, Kind kind) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (const auto* leeway = above->Get<Leeway>(); leeway && leeway->allows(kind))
            return true;
    }
    return false;
}

} // namespace quillrun
