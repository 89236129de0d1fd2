#pragma once

#include "engine/Device/Alerts.h"
#include "engine/Math/Rect.h"
#include "engine/Text/Fonts.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/TextPainter.h"

namespace quillrun {

class Bitmap;

/// The look of one alert: a plain box in the middle of the dimmed screen, with its buttons one below the
/// other. It is made while an engine runs, and needs none afterwards.
class AlertPanel {
public:
    explicit AlertPanel(const AlertOptions& options);
    AlertPanel(const AlertPanel&) = delete;
    AlertPanel& operator=(const AlertPanel&) = delete;

    /// The button at a point in screen pixels, or Alerts::NoButton.
    int ButtonAt(Vec2 point, Vec2i screenSize) const;
    void Paint(Bitmap& frame, int markedButton);

private:
    struct Button {
        TextLayout label;
        bool destructive = false;
        /// In units from the panel's lower left corner.
        Rect box;
    };

    /// From the panel's units to screen pixels.
    Affine PlacementOn(Vec2i screenSize) const;
    Bitmap Draw(float pixelsPerUnit, int markedButton);

    Fonts _fonts;
    TextPainter _painter;
    bool _light;
    TextLayout _title;
    TextLayout _message;
    std::vector<Button> _buttons;
    Vec2 _size;
};

} // namespace quillrun
