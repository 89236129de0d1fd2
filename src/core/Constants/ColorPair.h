#pragma once

#include "engine/Math/Color.h"
#include "engine/Storage/Fields.h"

namespace quillrun {

/// The two inks of a set of walls, or of a picture.
struct ColorPair {
    Color first;
    Color second;

    bool operator==(const ColorPair&) const = default;

    QUILLRUN_FIELDS(first, second)
};

} // namespace quillrun
