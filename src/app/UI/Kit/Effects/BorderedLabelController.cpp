/*
 * Builds a label for one use, lifts it by 20 units in 0.6 seconds and destroys its node when the
 * tween completes, so the caller has nothing to keep.
 */
#include "app/UI/Kit/Effects/BorderedLabelController.h"

#include "app/UI/Kit/Look.h"
#include "app/UI/Kit/Texts.h"

namespace quillrun {
namespace {

constexpr float Rise = 20;
constexpr float RiseSeconds = 0.6f;

} // namespace

void BorderedLabelController::ShowWithValue(std::string_view value, Node& parent, Vec2 worldPosition) {
    const auto label = AddText(parent).Named("BorderedLabel").HugWidth().Pin(At::Center);
    label.Tint(Palette::Yellow).Outlined()->setText(value);
    Node& node = label;
    // Must come before the tween, whose target is counted from the anchored position that results.
    node.setPosition(worldPosition);
    node.Add<BorderedLabelController>()
        .Animate(node)
        .AnchoredY(node.anchoredPosition().y + Rise, RiseSeconds)
        .OnComplete([&node] { node.Destroy(); });
}

} // namespace quillrun
