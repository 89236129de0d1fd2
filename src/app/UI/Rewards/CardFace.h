#pragma once

#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"

#include <string>

namespace quillrun {

class Image;

/// What an upgrade card shows. One whose id the catalogue lacks is blank.
struct CardFace {
    Color cardColor;
    std::string nameKey;
    Sprite icon;
    Color iconColor;

    static CardFace OfPowerup(int type);
    static CardFace OfMask(int maskId);

    void PaintOn(Image& background, Image& picture) const;
};

} // namespace quillrun
