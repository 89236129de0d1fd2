#pragma once

#include "engine/Math/Color.h"

namespace quillrun {

/// The opacity of anything with a colour: an image, a label or a sprite renderer.
struct QvColorExtensions {
    static void SetColorAlpha(auto& target, Color color, float alpha) {
        target.setColor(color.WithAlpha(alpha));
    }
    static void SetAlpha(auto& target, float alpha) { SetColorAlpha(target, target.color(), alpha); }
    static void ClearAlpha(auto& target) { SetAlpha(target, 0); }
};

using QvMaskableGraphicExtensions = QvColorExtensions;
using QvSpriteRendererExtensions = QvColorExtensions;

} // namespace quillrun
