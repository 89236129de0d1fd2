/*
 * Builds the node tree of the advert overlay and hands it to a CanvasAdsController on the root.
 * Banners and panel lie under one stretched content node, which the layout controller insets
 * without reserving a banner strip, since the banners themselves live here. Buttons reach the
 * outside through the controller's signals, and texts and visibility are left to the controller.
 */
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "helpers/AdsManager/CanvasAdsController.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"
#include "helpers/Settings/Palette.h"

namespace quillrun {
namespace {

constexpr int SortingOrder = 1000;
constexpr Vec2 CloseButtonSize{20, 20};
constexpr Vec2 LabelSize{150, 26};

// Anchor and pivot share the corner, so the button lies inside its parent, flush with that corner.
Node& AddCloseButton(Node& parent, Vec2 corner, Action action) {
    Node& button = parent.AddChild("closeAd");
    button.SetAnchor(corner);
    button.setPivot(corner);
    button.setSize(CloseButtonSize);
    Image& cross = button.Add<Image>(Sprite::Named("services/close"), ImageMode::Centered);
    cross.setColor(Palette::Purple);
    cross.setHitTarget(true);
    button.Add<Button>().onClick.Subscribe(button, std::move(action));
    return button;
}

Label& AddLabel(Node& parent, std::string_view text, float y, Color color) {
    Node& node = parent.AddChild("label");
    node.setSize(LabelSize);
    node.setAnchoredY(y);
    Label& label = node.Add<Label>(text, Label::HeadingSize);
    label.setColor(color);
    return label;
}

// The anchors span the full width but meet at one height, so the strip has no height of its own
// until FitBanners sets it. The pivot on the same edge makes it grow inwards.
CanvasAdsController::Banner AddBanner(Node& content, Vec2 edge) {
    Node& strip = content.AddChild("banner");
    strip.SetAnchors({0, edge.y}, {1, edge.y});
    strip.setPivot(edge);
    return {strip.Add<Image>(Color::Black()), AddLabel(strip, "BANNER", 0, Palette::Purple).node(),
            AddCloseButton(strip, At::Right, [] { CanvasAdsController::OnCloseBannerPressed.Raise(); })};
}

} // namespace

CanvasAdsController& CanvasAdsTemplate(Node& root) {
    root.Add<Canvas>(SortingOrder);
    Node& content = root.AddChild("content");
    content.Stretch();
    root.Add<CanvasLayoutController>(&content, CanvasLayoutOptions{.ignoreBannerAspect = true});

    CanvasAdsController::View view{AddBanner(content, At::Top), AddBanner(content, At::Bottom)};
    Node& panel = content.AddChild("panel");
    panel.Stretch();
    panel.Add<Image>(Palette::Panel).setHitTarget(true);
    view.panel = panel;
    // One label height above the timer, so the two lines do not overlap.
    view.header = AddLabel(panel, "", LabelSize.y, Palette::Paper);
    view.timer = AddLabel(panel, "", 0, Palette::Green);
    view.spinner = panel.AddChild("spinner");
    view.spinner->Add<Image>(Sprite::Named("services/spinner"), ImageMode::Centered);
    // The controller is looked up at the press, because it is added only after this button exists.
    view.closeButton =
        AddCloseButton(panel, At::TopRight, [&root] { root.Get<CanvasAdsController>()->ClosePressed(); });
    return root.Add<CanvasAdsController>(view);
}

} // namespace quillrun
