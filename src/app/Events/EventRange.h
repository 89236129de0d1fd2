#pragma once

#include "engine/Core/Random.h"
#include "engine/Storage/Fields.h"

namespace quillrun {

/// Whole numbers from `from` to `to`, both included.
struct EventRange {
    int from = 0;
    int to = 0;

    bool Contains(int value) const { return from <= value && value <= to; }
    int randomValue() const { return Random::Range(from, to + 1); }

    QUILLRUN_FIELDS(from, to)
};

} // namespace quillrun
