#pragma once

#include "engine/Math/Rect.h"

#include <memory>
#include <span>

namespace quillrun {

class Bitmap;
struct PixelBox;

/// The game's screen. Its size can change between any two frames.
class Display {
public:
    virtual ~Display() = default;

    /// In pixels.
    virtual Vec2i screenSize() const = 0;
    /// The part of the screen that no notch or system bar hides: pixels, y up.
    virtual Rect safeArea() const = 0;
    /// Dots per inch under the player's finger; 0 when unknown, and for a mouse.
    virtual float dpi() const = 0;
    /// Pixels per density-independent point.
    virtual float density() const = 0;

    /// Whether anybody sees what is presented. When not, frames need not be drawn.
    virtual bool watched() const = 0;
    /// Shows a frame of `screenSize`. It stays up until the next, so an unchanged one need not be sent. Only
    /// the `changed` boxes differ from the frame presented before, unless the size did too. The display may
    /// keep the frame to paint it again: it is drawn over only for the next one.
    virtual void Present(std::shared_ptr<const Bitmap> frame, std::span<const PixelBox> changed) = 0;

    /// Sends the game to the background.
    virtual void Minimize() = 0;
    virtual void setTargetFrameRate(int framesPerSecond) = 0;
};

} // namespace quillrun
