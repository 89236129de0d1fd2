#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// The root of a screen, a popup or an overlay: a node as large as the screen, whose graphics are drawn over
/// the world. World positions on a canvas are UI units from the middle of the screen, so they can be compared
/// between canvases of one reference resolution. A canvas inside another is drawn by its own order.
class Canvas final : public Component {
public:
    static constexpr Vec2 DefaultResolution{162, 288};

    explicit Canvas(int sortingOrder = 0) : _sortingOrder(sortingOrder) {}

    /// Higher orders are drawn later and touched first. Among equals, the one enabled last is on top.
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order);

    /// The area that is always in view. The canvas grows beyond it in one direction, to the screen's shape.
    Vec2 referenceResolution() const { return _referenceResolution; }
    void setReferenceResolution(Vec2 resolution);

    /// Screen pixels to a unit.
    float scaleFactor() const { return _toScreen.xAxis.x; }
    /// From world positions on this canvas to screen pixels.
    const Affine& toScreen() const { return _toScreen; }

    /// Takes up the screen's present size. The engine does this in every frame.
    void FitScreen();

private:
    void WhenCreated() override { FitScreen(); }
    void WhenEnabled() override;
    void WhenDisabled() override;

    int _sortingOrder;
    Vec2 _referenceResolution = DefaultResolution;
    Affine _toScreen;
};

} // namespace quillrun
