#pragma once

#include "engine/Storage/Fields.h"

namespace quillrun {

/// What is saved of the showcase, which lends the player another new mask each day.
struct EventNewMasksState {
    /// The start of the present mask's day; 0 when no showcase runs.
    int timestamp = 0;
    /// The days that have passed.
    int maskIndex = 0;
    /// The player has taken the day's mask.
    bool unlocked = false;

    QUILLRUN_FIELDS(timestamp, maskIndex, unlocked)
};

} // namespace quillrun
