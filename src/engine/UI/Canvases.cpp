/*
 * Draws the live canvases from the bottom up, and finds what a touch meets by walking the same
 * trees in reverse, so that what is drawn last is hit first. Both walks leave out inactive
 * children and stop at a nested live canvas, which has its own place in the list. A canvas enters
 * and leaves that list through its own enabling and disabling.
 */
#include "engine/UI/Canvases.h"

#include "engine/Engine.h"
#include "engine/Render/DrawList.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectClip.h"

#include <optional>
#include <typeinfo>

namespace quillrun {
namespace {

/// For final classes, whose type can be told much faster than by a cast.
template <class T>
const T* LiveOn(const Node& node) {
    for (int i = 0; i < node.componentCount(); ++i)
        if (const Component& component = node.component(i);
            typeid(component) == typeid(T) && component.live())
            return static_cast<const T*>(&component);
    return nullptr;
}

Graphic* LiveGraphic(Component& component) {
    return component.live() ? dynamic_cast<Graphic*>(&component) : nullptr;
}

// Without the second test a nested canvas would be drawn twice, once here and once in its own
// turn.
bool BelongsToParentsCanvas(const Node& child) {
    return child.activeSelf() && !LiveOn<Canvas>(child);
}

bool Covers(const Node& node, Vec2 point) {
    // A node scaled to nothing has a determinant of 0 and no inverse, so this is checked before
    // the point is taken back into the node's frame.
    const Affine& placement = node.toWorld();
    return !node.rect().empty() && placement.determinant() != 0 &&
           node.rect().Contains(placement.Unapply(point));
}

void DrawSubtree(const Node& node, DrawList& list, float alpha, std::optional<Rect> reach) {
    // There is a reach only below a clip. A node with an empty rectangle is not skipped, since its
    // children may still be in view.
    if (reach && !node.rect().empty() && !reach->Overlaps(node.worldRect()))
        return;
    if (const auto* group = LiveOn<CanvasGroup>(node))
        alpha *= Clamp01(group->alpha());
    if (alpha <= 0)
        return;

    const bool clips = LiveOn<RectClip>(node) != nullptr;
    if (clips) {
        const auto* image = LiveOn<Image>(node);
        list.PushClip(image ? image->filledRect() : node.rect(), node.toWorld());
        // This only spares work on nodes far outside; the exact cut is made by the clip pushed
        // above.
        reach = node.worldRect().Grown(RectClip::CullMargin);
    }
    // The node's own graphics come before its children, which therefore lie on top of them.
    for (int i = 0; i < node.componentCount(); ++i)
        if (const Graphic* graphic = LiveGraphic(node.component(i)); graphic && graphic->alpha() > 0)
            graphic->Draw(list, graphic->color().WithAlpha(graphic->alpha() * alpha));
    for (int i = 0; i < node.childCount(); ++i)
        if (BelongsToParentsCanvas(node.child(i)))
            DrawSubtree(node.child(i), list, alpha, reach);
    if (clips)
        list.PopClip();
}

Graphic* HitInSubtree(const Node& node, Vec2 point) {
    if (const auto* group = LiveOn<CanvasGroup>(node); group && !group->takesTouches())
        return nullptr;
    if (LiveOn<RectClip>(node) && !Covers(node, point))
        return nullptr;

    for (int i = node.childCount() - 1; i >= 0; --i)
        if (Graphic* hit =
                BelongsToParentsCanvas(node.child(i)) ? HitInSubtree(node.child(i), point) : nullptr)
            return hit;
    for (int i = node.componentCount() - 1; i >= 0; --i)
        if (Graphic* graphic = LiveGraphic(node.component(i));
            graphic && graphic->hitTarget() && Covers(node, point))
            return graphic;
    return nullptr;
}

} // namespace

Canvases& Canvases::current() {
    return Engine::Local<Canvases>();
}

Graphic* Canvases::HitAt(Vec2 screenPoint) const {
    for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas)
        if (Graphic* hit = HitInSubtree((*canvas)->node(), (*canvas)->toScreen().Unapply(screenPoint)))
            return hit;
    return nullptr;
}

void Canvases::FitScreen() const {
    for (Canvas* canvas : _canvases)
        canvas->FitScreen();
}

void Canvases::Draw(DrawList& list) const {
    for (const Canvas* canvas : _canvases) {
        list.setView(canvas->toScreen());
        DrawSubtree(canvas->node(), list, 1, std::nullopt);
    }
}

void Canvases::Add(Canvas& canvas) {
    // The upper bound lies behind all equal orders: adding a 1 to 0, 1, 2 puts it just before the
    // 2, above the older 1.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.sortingOrder(), {}, &Canvas::sortingOrder),
                     &canvas);
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

} // namespace quillrun
