/*
 * Keeps the enabled graphics in an unordered list, and for each drawing picks those that may be in
 * view, sorts them and lets them add themselves to the draw list. Each graphic stores its own
 * index in the list and its arrival number.
 */
#include "engine/Render/WorldGraphics.h"

#include "engine/Core/SpareRoom.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/WorldGraphic.h"

namespace quillrun {

void WorldGraphics::Add(WorldGraphic& graphic) {
    graphic._liveIndex = _live.size();
    graphic._arrival = _arrivals++;
    _live.push_back(&graphic);
}

void WorldGraphics::Remove(WorldGraphic& graphic) {
    // The last graphic fills the gap, so removal needs no search or shifting. This scrambles the
    // list, which is why ties are settled by arrival and not by position.
    _live[graphic._liveIndex] = _live.back();
    _live.back()->_liveIndex = graphic._liveIndex;
    _live.pop_back();
    ReleaseSpareRoom(_live);
}

void WorldGraphics::Draw(const Camera& camera, DrawList& list) {
    const Affine view = camera.ViewOn(list.screenSize());
    const Vec2 origin = view.Unapply({});
    const Vec2 screen = list.screenSize().ToVec2();
    // The screen's edges taken back into the world; the bounds of that shape cover the whole view
    // even when the camera is turned.
    const Affine screenInWorld{view.Unapply({screen.x, 0}) - origin, view.Unapply({0, screen.y}) - origin,
                               origin};
    const Rect area = screenInWorld.Bounds({0, 0, 1, 1});

    _seen.clear();
    for (const WorldGraphic* graphic : _live)
        if (graphic->MayShowIn(area))
            _seen.push_back(graphic);
    std::ranges::sort(_seen, [](const WorldGraphic* a, const WorldGraphic* b) {
        if (a->_sortingLayer != b->_sortingLayer)
            return a->_sortingLayer < b->_sortingLayer;
        // Arrival numbers are unique, so equal graphics cannot swap places between frames.
        return a->_sortingOrder != b->_sortingOrder ? a->_sortingOrder < b->_sortingOrder
                                                    : a->_arrival < b->_arrival;
    });

    list.setView(view);
    for (const WorldGraphic* graphic : _seen)
        graphic->Draw(list);
    // What is added next, such as the canvases, must not go through the camera.
    list.setView({});
}

} // namespace quillrun
