/*
 * Builds the nodes that screens and popups stand on: a canvas, its safe-area content and what lies
 * behind it. Both AddScreenFrame and AddPopupFrame add their background to the root before
 * AddCanvas adds the content, so that the content comes later among the siblings and lies on top.
 */
#include "app/UI/Kit/Frames.h"

#include "app/UI/Kit/Containers.h"
#include "app/UI/Kit/Pictures.h"
#include "engine/UI/Canvas.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"

namespace quillrun {
namespace {

/// A component starts a frame after it is built; this keeps that one frame from showing a popup at rest.
class RevealAtStart final : public Component {
    void WhenStarted() override { node().Get<CanvasGroup>()->setAlpha(1); }
};

} // namespace

Widget<> AddCanvas(Node& root, int sortingOrder) {
    root.Add<Canvas>(sortingOrder);
    const Widget<> content = AddBox(root).Named("SafeArea").Fill();
    root.Add<CanvasLayoutController>(content.get());
    return content;
}

Widget<> AddScreenFrame(Node& root, int sortingOrder, BackdropTouches touches) {
    AddPattern(root, "ui/frames/wall").Named("Backdrop")->setHitTarget(touches == BackdropTouches::Taken);
    return AddCanvas(root, sortingOrder);
}

Widget<ScreenMaskController> AddScreenMask(Node& parent) {
    const auto dim = AddSolid(parent, Color::Clear()).Named("ScreenMask");
    dim->setHitTarget(true);
    // Both layers start invisible, the solid through its clear colour and the shade through its
    // group's alpha of 0.
    CanvasGroup& shade = AddPattern(dim, "ui/frames/shade").node().Add<CanvasGroup>(0.0f);
    return dim.node().Add<ScreenMaskController>(*dim, shade);
}

PopupFrame AddPopupFrame(Node& root, std::string name) {
    root.setName(std::move(name));
    const auto screenMask = AddScreenMask(root).Named("Outside");
    const Widget<> content = AddCanvas(root, SortingOrder::Popup);
    // Hidden from the moment it is built; RevealAtStart looks up this group and sets it to 1.
    content->Add<CanvasGroup>(0.0f);
    content->Add<RevealAtStart>();
    return {screenMask, screenMask.node().Add<Button>(), content, AddPanel(content).node()};
}

} // namespace quillrun
