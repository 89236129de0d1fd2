/*
 * Moves a docked block between its resting place, anchored y 0, and a place off the screen.
 * Whichever comes first, enabling or a slide, parks the block; after that its place belongs to the
 * slides. One tween is kept, so a new slide replaces the one under way.
 */
#include "app/UI/Kit/SlidingBlock.h"

#include "app/UI/Kit/Containers.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"

namespace quillrun {
namespace {

constexpr float Bounce = 6;
constexpr Padding BottomPadding{.left = 26, .right = 26, .bottom = 10};

} // namespace

float SlidingBlock::hiddenY() const {
    const auto* layout = node().GetInParents<CanvasLayoutController>();
    const auto insets = layout ? layout->safeArea() : CanvasLayoutController::SafeArea{};
    // The inset is added to the depth because y counts from the safe area's edge: a bottom block
    // of depth 80 over an inset of 34 hides at -114.
    return atTop() ? _depth + insets.top : -_depth - insets.bottom;
}

void SlidingBlock::Park() {
    _placed = true;
    _slide.Kill();
    node().setAnchoredY(hiddenY());
}

Tween SlidingBlock::SlideIn(float bounceSeconds, float settleSeconds) {
    return Slide(bounceSeconds, 0, settleSeconds);
}

Tween SlidingBlock::SlideOut(float bounceSeconds, float leaveSeconds) {
    return Slide(bounceSeconds, hiddenY(), leaveSeconds);
}

void SlidingBlock::WhenEnabled() {
    if (!_placed)
        Park();
}

Tween SlidingBlock::Slide(float bounceSeconds, float y, float seconds) {
    // Without this, a slide asked for before the block is enabled would be killed by the parking
    // in WhenEnabled.
    if (!_placed)
        Park();
    _slide.Kill();
    // The first step overshoots into the screen in both directions: a bottom block goes in by
    // -114, 6, 0 and out by 0, 6, -114.
    return _slide = Sequence(Ease::Linear)
                        .Append(Animate(node()).AnchoredY(atTop() ? -Bounce : Bounce, bounceSeconds))
                        .Append(Animate(node()).AnchoredY(y, seconds));
}

Widget<SlidingBlock> AddBottomBlock(Node& content, float depth) {
    return AddColumn(content)
        .Named("BottomBlock")
        .Dock(At::Bottom)
        .Pad(BottomPadding)
        ->Add<SlidingBlock>(depth);
}

Widget<SlidingBlock> AddTopBlock(Node& content, float height) {
    return AddBox(content, 0, height).Named("TopBlock").Dock(At::Top)->Add<SlidingBlock>(height);
}

} // namespace quillrun
