#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

/// A block along the top or the bottom of the safe area that slides on and off the screen with a small
/// bounce. It begins off the screen.
class SlidingBlock final : public Component {
public:
    static constexpr float BottomDepth = 80;

    /// `depth` is how far it must move to leave the safe area.
    explicit SlidingBlock(float depth) : _depth(depth) {}

    /// The anchored y at which it is off the screen.
    float hiddenY() const;

    void Park();
    /// Both are linear: past the resting place first, then to the end.
    Tween SlideIn(float bounceSeconds = 0.06f, float settleSeconds = 0.03f);
    Tween SlideOut(float bounceSeconds = 0.06f, float leaveSeconds = 0.1f);
    /// The slide under way, or an ended one.
    const Tween& slide() const { return _slide; }

private:
    void WhenEnabled() override;

    bool atTop() const { return node().anchorMin().y == 1; }
    Tween Slide(float bounceSeconds, float y, float seconds);

    float _depth;
    bool _placed = false;
    Tween _slide;
};

/// A column along the bottom of a frame's content, for the buttons that lead on.
Widget<SlidingBlock> AddBottomBlock(Node& content, float depth = SlidingBlock::BottomDepth);
/// An empty strip of this height along the top.
Widget<SlidingBlock> AddTopBlock(Node& content, float height);

} // namespace quillrun
