/*
 * Builds the overlay on which reward icons fly: a canvas with its own sorting order and, inside
 * it, a filling box that carries the animation.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Rewards/ResourcesAnimation.h"
#include "engine/UI/Canvas.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"

namespace quillrun {
namespace {

Node& AddCoin(Node& parent) {
    return AddFlipBook(parent, "run/pickups/coin", 16);
}

Node& AddShield(Node& parent) {
    return AddPicture(parent, "ui/header/shield");
}

Node& AddSkipit(Node& parent) {
    return AddPicture(parent, "ui/rewards/skipit");
}

Node& AddFlyingCard(Node& parent) {
    Node& card = AddFrame(parent, "ui/frames/card-lit").Size(20, 26);
    // Left without a picture here: AddCards paints it and finds it as the card's first child, so
    // nothing may be added before it.
    AddPicture(card);
    return card;
}

} // namespace

ResourcesAnimation& ResourcesAnimationTemplate(Node& root) {
    root.setName("RewardFlight");
    root.Add<Canvas>(SortingOrder::RewardFlight);
    root.Add<CanvasLayoutController>();
    return AddBox(root).Fill()->Add<ResourcesAnimation>(
        ResourcesAnimation::View{AddCoin, AddShield, AddSkipit, AddFlyingCard});
}

} // namespace quillrun
