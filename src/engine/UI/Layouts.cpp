/*
 * Works out the marked controllers in the order they were queued, in rounds, since laying out one
 * may mark others. RebuildNow walks a whole subtree instead, once for each axis, then flushes
 * whatever is marked.
 */
#include "engine/UI/Layouts.h"

#include "engine/Core/Console.h"
#include "engine/Engine.h"
#include "engine/UI/LayoutController.h"

namespace quillrun {
namespace {

/// A change spreads by one level of nesting a round, so only layouts that fight each other come near this.
constexpr int MostRounds = 64;

template <class Call>
void ForEachController(const Node& node, Call call) {
    for (int i = 0; i < node.componentCount(); ++i)
        if (auto* controller = dynamic_cast<LayoutController*>(&node.component(i));
            controller && controller->enabled())
            call(*controller);
}

void Resize(const Node& node, Axis axis) {
    ForEachController(node, [=](LayoutController& controller) { controller.Resize(axis); });
}

void Arrange(const Node& node, Axis axis) {
    ForEachController(node, [=](LayoutController& controller) { controller.Arrange(axis); });
}

void ResizeSubtree(const Node& node, Axis axis) {
    for (int i = 0; i < node.childCount(); ++i)
        ResizeSubtree(node.child(i), axis);
    Resize(node, axis);
}

void ArrangeSubtree(const Node& node, Axis axis) {
    Arrange(node, axis);
    for (int i = 0; i < node.childCount(); ++i)
        ArrangeSubtree(node.child(i), axis);
}

} // namespace

Layouts& Layouts::current() {
    return Engine::Local<Layouts>();
}

void Layouts::RebuildNow(Node& root) {
    // The walk counts as one however many controllers it meets; the flush adds one for each that
    // it works out.
    ++current()._rebuildCount;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        ResizeSubtree(root, axis);
        ArrangeSubtree(root, axis);
    }
    Flush();
}

// Working out one node marks those around it whose size it changes; they follow in the next round.
void Layouts::Flush() {
    Layouts& self = current();
    // A call from inside a running flush returns at once; its marks wait in the list that the
    // outer call is working through.
    if (std::exchange(self._flushing, true))
        return;
    std::size_t done = 0;
    for (int round = 0; round < MostRounds && done < self._marked.size(); ++round) {
        // The end is fixed when the round starts, so what is marked meanwhile belongs to the next
        // round. Entries are reached by index because a push may move the vector's storage.
        for (const std::size_t end = self._marked.size(); done < end; ++done) {
            LayoutController* controller = self._marked[done].get();
            if (!controller)
                continue;
            for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
                if (controller->enabled()) {
                    controller->Resize(axis);
                    controller->Arrange(axis);
                }
            }
            // Cleared only after both axes: while the flag is set, the marks that a controller
            // causes on itself by resizing its own node do not queue it again.
            controller->_dirty = false;
            ++self._rebuildCount;
        }
    }
    for (; done < self._marked.size(); ++done) {
        if (LayoutController* controller = self._marked[done].get()) {
            // Left set, the flag would make MarkDirty ignore this controller from now on.
            controller->_dirty = false;
            Console::Error("The layout of \"" + controller->node().name() + "\" does not settle");
        }
    }
    self._marked.clear();
    self._flushing = false;
}

void Layouts::MarkDirty(const Node& node) {
    ForEachController(node, [](LayoutController& controller) { controller.MarkDirty(); });
}

} // namespace quillrun
