#pragma once

#include "engine/Core/Ref.h"

#include <cstdint>
#include <vector>

namespace quillrun {

class LayoutController;
class Node;

/// Keeps layout groups and size fitters up to date. They mark themselves when something they depend on
/// changes, and only the marked ones are worked out again, once a frame before drawing.
class Layouts {
public:
    static Layouts& current();

    /// Lays out a whole subtree, active or not, so that its sizes and positions are valid on return.
    static void RebuildNow(Node& root);
    /// Does at once all that waits for the end of the frame.
    static void Flush();
    /// Has the layout on this node worked out again; for a change that it cannot notice by itself.
    static void MarkDirty(const Node& node);

    /// How many times a layout has been worked out.
    std::int64_t rebuildCount() const { return _rebuildCount; }

private:
    friend class LayoutController;

    std::vector<Ref<LayoutController>> _marked;
    std::int64_t _rebuildCount = 0;
    bool _flushing = false;
};

} // namespace quillrun
