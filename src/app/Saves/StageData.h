#pragma once

#include "engine/Storage/Fields.h"

namespace quillrun {

/// What the player has achieved in one story stage.
struct StageData {
    /// The best result, from 0 to 3.
    int stars = 0;
    /// All dots were collected once.
    bool dots = false;
    /// Its chest was claimed.
    bool chest = false;

    QUILLRUN_FIELDS(stars, dots, chest)
};

} // namespace quillrun
