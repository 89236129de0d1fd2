/*
 * Reports a changed preferred size to the layouts, for the graphic's node.
 */
#include "engine/UI/Graphic.h"

#include "engine/UI/Layouts.h"

namespace quillrun {

void Graphic::MarkLayoutDirty() const {
    Layouts::MarkDirty(node());
}

} // namespace quillrun
