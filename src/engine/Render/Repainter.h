#pragma once

#include "engine/Render/ChangedAreas.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/Rasterizer.h"

#include <memory>

namespace quillrun {

/// Keeps the picture of the list on show, and brings it up to the next list by drawing again only what
/// changed.
///
/// A veil, a quad over the whole screen such as a dimming mask, changes every pixel when it fades. While one
/// fades, the picture of all beneath it is kept apart and brought up to date in part, and only the veil and
/// what lies above it are drawn over the whole screen.
class Repainter {
public:
    const DrawList& shown() const { return _shown; }
    /// The picture of `shown`. It is drawn over in place for the next list, so a display may keep it and
    /// show it again.
    std::shared_ptr<const Bitmap> picture() const { return _picture; }

    /// Takes `next` for the list on show, leaving the one before in its place, and draws it. Gives the parts
    /// of the picture that may have changed.
    std::span<const PixelBox> Show(DrawList& next);

private:
    bool ShowThroughVeil(const DrawList& next);

    DrawList _shown;
    ChangedAreas _changed;
    Rasterizer _rasterizer;
    std::shared_ptr<Bitmap> _picture = std::make_shared<Bitmap>();
    PixelBox _whole;
    /// What lies beneath a fading veil: the list on show up to it, and its picture, which is empty when no
    /// veil fades.
    DrawList _beneath;
    DrawList _nextBeneath;
    Bitmap _beneathPicture;
};

} // namespace quillrun
