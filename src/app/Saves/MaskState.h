#pragma once

#include "engine/Storage/Fields.h"

namespace quillrun {

/// The player's standing with one mask.
struct MaskState {
    int id = 0;
    bool purchased = false;
    /// Videos watched towards it.
    int counter = 0;
    int level = 0;
    /// Upgrade cards held.
    int cards = 0;

    QUILLRUN_FIELDS(id, purchased, counter, level, cards)
};

} // namespace quillrun
