#pragma once

#include "engine/Storage/Fields.h"

namespace quillrun {

/// What is saved of the masquerade, which lends the player a mask for some days.
struct EventMaskState {
    /// The local midnight at which the present or last trial began; 0 before the first.
    int timestamp = 0;
    int maskId = 0;
    /// The player has taken the mask.
    bool unlocked = false;
    bool finished = false;

    /// Takes over a trial from the loose preferences that held it before there was a save.
    void ReadOldSaves();

    QUILLRUN_FIELDS(timestamp, maskId, unlocked, finished)
};

} // namespace quillrun
