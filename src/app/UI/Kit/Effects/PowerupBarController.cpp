/*
 * Builds the bar on a root that the caller supplies. The icon takes 10 units and the fill starts
 * at 12, which leaves a gap of 2; both are mirrored, so they change sides together.
 */
#include "app/UI/Kit/Effects/PowerupBarController.h"

#include "app/UI/Kit/Pictures.h"
#include "app/UI/Kit/ProgressBar.h"

namespace quillrun {

PowerupBarController& PowerupBarTemplate(Node& root) {
    constexpr float IconSize = 10;
    Widget(root).Named("PowerupBar").Size(48, IconSize);
    const auto icon = AddPicture(root).Size(IconSize, IconSize).Pin(At::Left).Mirrored();
    const auto bar = AddBar(root, {}).Fill({.left = 12, .right = 1, .top = 1, .bottom = 1}).Mirrored();
    return root.Add<PowerupBarController>(*icon, bar->fill());
}

} // namespace quillrun
