/*
 * Each setter stores its value and marks the layouts on the parent node, even when the value is
 * the same as before.
 */
#include "engine/UI/LayoutElement.h"

#include "engine/UI/Layouts.h"

namespace quillrun {

void LayoutElement::setIgnored(bool ignored) {
    _ignored = ignored;
    MarkGroupDirty();
}

void LayoutElement::setFlexibility(float weight) {
    _flexibility = weight;
    MarkGroupDirty();
}

void LayoutElement::setStretched(bool stretched) {
    _stretched = stretched;
    MarkGroupDirty();
}

// A node without a parent has no group to tell.
void LayoutElement::MarkGroupDirty() const {
    if (const Node* parent = node().parent())
        Layouts::MarkDirty(*parent);
}

} // namespace quillrun
