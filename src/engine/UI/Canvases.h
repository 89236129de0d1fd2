#pragma once

#include "engine/Math/Vec2.h"

#include <span>
#include <vector>

namespace quillrun {

class Canvas;
class DrawList;
class Graphic;

/// The live canvases, from the bottom one up: what they show, and what a touch on them meets.
class Canvases {
public:
    static Canvases& current();

    std::span<Canvas* const> all() const { return _canvases; }

    /// The topmost hit target at a point of the screen (pixels), or null.
    Graphic* HitAt(Vec2 screenPoint) const;

    /// The engine's turns.
    void FitScreen() const;
    void Draw(DrawList& list) const;

private:
    friend class Canvas;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    std::vector<Canvas*> _canvases;
};

} // namespace quillrun
