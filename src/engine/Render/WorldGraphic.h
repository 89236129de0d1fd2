#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class DrawList;

/// Something that a camera sees while it is live. Lower sorting layers are drawn first, then lower orders;
/// among equals, what was enabled later lies on top.
class WorldGraphic : public Component {
public:
    int sortingLayer() const { return _sortingLayer; }
    /// Takes a number, or a member of the game's own enumeration of layers.
    template <class Layer>
    void setSortingLayer(Layer layer) {
        _sortingLayer = static_cast<int>(layer);
    }
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// The node's place in the world, with art pixels as the unit on both sides.
    Affine PlacementInPixels() const;

private:
    friend class WorldGraphics;

    /// False when nothing of it lies in this part of the world, given in art pixels.
    virtual bool MayShowIn(const Rect& area) const = 0;
    /// The list's view is the world in art pixels.
    virtual void Draw(DrawList& list) const = 0;

    int _sortingLayer = 0;
    int _sortingOrder = 0;
    std::size_t _liveIndex = 0;
    std::uint64_t _arrival = 0;
};

} // namespace quillrun
