#pragma once

#include "engine/Storage/Fields.h"

namespace quillrun {

/// One step of the dice board.
struct EventRoadStep {
    bool hasChest = false;
    /// Where a ladder or a slide leads, from 1; 0 or less when there is none.
    int goToStep = 0;

    QUILLRUN_FIELDS(hasChest, goToStep)
};

} // namespace quillrun
