#pragma once

#include "engine/Storage/Fields.h"

#include <vector>

namespace quillrun {

/// The timing of one step of an offer.
struct OfferStepSettings {
    /// The OfferStep that it shows.
    int index = 0;
    /// The hours that it runs, and those of the pause after it.
    float timeout = 0;
    float cooldown = 0;

    QUILLRUN_FIELDS(index, timeout, cooldown)
};

/// The timing of one bundle offer.
struct OfferSettings {
    int gamesToActivate = 0;
    /// Its popup may show again at every launch.
    bool showOnStart = false;
    /// The minutes before its popup may show again; never, when 0.
    float repeatCooldownMin = 0;
    std::vector<OfferStepSettings> steps;

    QUILLRUN_FIELDS(gamesToActivate, showOnStart, repeatCooldownMin, steps)
};

} // namespace quillrun
