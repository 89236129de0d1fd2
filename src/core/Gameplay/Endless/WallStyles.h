#pragma once

#include "core/Constants/ColorPair.h"

#include <vector>

namespace quillrun {

/// Draws the wall sets and wall colours of the Arcade zones, so that those seen lately rest.
class WallStyles {
public:
    WallStyles();

    int NextWallIndex();
    ColorPair NextColors();

private:
    /// The most recent last. The first set and the first colours, with which runs begin, are never drawn.
    std::vector<int> _wallIndexes;
    std::vector<int> _colorIndexes;
};

} // namespace quillrun
