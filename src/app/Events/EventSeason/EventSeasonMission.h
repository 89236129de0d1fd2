#pragma once

#include "engine/Storage/Fields.h"

#include <vector>

namespace quillrun {

/// One drawn mission of the season.
struct EventSeasonMission {
    /// The place of its template among the visible ones.
    int index = 0;
    int value = 0;
    bool claimed = false;
    /// What a mission that counts each thing once has counted.
    std::vector<int> uniqIds;

    QUILLRUN_FIELDS(index, value, claimed, uniqIds)
};

} // namespace quillrun
