/*
 * Runs a steady fall beside a sequence that stretches the streak and shrinks it back. Both take
 * `seconds` in total, so the end of the sequence can destroy the node.
 */
#include "app/UI/Kit/Effects/UISpeedEffect.h"

#include "engine/Core/Random.h"

namespace quillrun {

void UISpeedEffect::WhenStarted() {
    const float seconds = Random::Range(0.5f, 1.0f);
    const float fall = Random::Range(60.0f, 80.0f);
    const float stretch = Random::Range(10.0f, 15.0f);
    // Read before any tween changes it, as it is also the height to return to: 2 with a stretch of
    // 12 grows to 24 and shrinks to 2.
    const float height = node().sizeDelta().y;

    Animate(node()).AnchoredY(node().anchoredPosition().y - fall, seconds).Linear();
    Sequence()
        .Append(Animate(node()).Height(height * stretch, seconds / 2))
        .Append(Animate(node()).Height(height, seconds / 2).Eased(Ease::InQuad))
        .OnComplete([this] { node().Destroy(); });
}

} // namespace quillrun
