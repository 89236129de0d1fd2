#pragma once

#include "engine/Render/DrawList.h"
#include "engine/Render/Rasterizer.h"
#include "engine/Render/Repainter.h"

namespace quillrun {

class Camera;

/// Draws the game: what the main camera sees, and the canvases over it. Drawing changes nothing in the game,
/// so frames that nobody watches can go undrawn.
class Renderer {
public:
    static Renderer& current();

    /// Draws the frame and hands it to the display. Does neither, and answers false, when nobody watches or
    /// the frame is the same as the one on show.
    bool Present();

    /// The screen as it looks now, watched or not.
    Bitmap Capture();
    /// The world alone, through any camera and at any size.
    Bitmap Capture(const Camera& camera, Vec2i size);

private:
    void ComposeWorld(const Camera* camera, Vec2i size);
    void ComposeScreen();
    Bitmap DrawComposed();

    DrawList _composed;
    Repainter _repainter;
    /// For captures, which leave the picture on show as it is.
    Rasterizer _rasterizer;
};

} // namespace quillrun
