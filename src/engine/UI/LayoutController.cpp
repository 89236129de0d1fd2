/*
 * Queues a live controller for the next flush, once until its flag is cleared.
 */
#include "engine/UI/LayoutController.h"

#include "engine/UI/Layouts.h"

namespace quillrun {

void LayoutController::MarkDirty() {
    if (live() && !std::exchange(_dirty, true))
        Layouts::current()._marked.push_back(*this);
}

} // namespace quillrun
