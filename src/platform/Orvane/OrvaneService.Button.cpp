/*
 * Shows and hides a button that opens the service's overlay. Its canvas is built on the first
 * show, kept across scenes, and afterwards only moved and switched on or off.
 */
#include "platform/Orvane/OrvaneService.h"

#include "engine/Device/Display.h"
#include "engine/Device/Platform.h"
#include "engine/UI/Alignment.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

namespace quillrun {
namespace {

/// Above whatever the game shows.
constexpr int SortingOrder = 10'000;
constexpr Vec2 ButtonSize{20, 20};

/// A corner of the safe area, as shares of the screen.
Vec2 SafeAnchor(const Display& display, Vec2 corner) {
    // On a screen 800 high with a safe area from 0 to 760, a corner share of 1 gives 760 / 800 =
    // 0.95.
    const Rect safe = display.safeArea();
    const Vec2 screen = display.screenSize().ToVec2();
    return {(safe.x + safe.width * corner.x) / screen.x, (safe.y + safe.height * corner.y) / screen.y};
}

} // namespace

void OrvaneService::ShowOverlayButton(OverlayCorner corner) {
    if (!_overlayButton) {
        Node& overlay = Node::Create("orvaneOverlay");
        overlay.KeepAcrossScenes();
        overlay.Add<Canvas>(SortingOrder);
        Node& button = overlay.AddChild("orvane");
        button.setSize(ButtonSize);
        button.Add<Image>(Sprite::Named("services/orvane"), ImageMode::Centered).setHitTarget(true);
        button.Add<Button>().onClick.Subscribe(button, [this] { OpenOverlay(); });
        _overlayButton = button;
    }
    const Vec2 place = corner == OverlayCorner::TopLeft ? At::TopLeft : At::TopRight;
    // The anchor is worked out on each call, so a changed safe area takes effect at the next show.
    // The pivot is the same corner, which makes the button extend inward from it.
    _overlayButton->SetAnchor(SafeAnchor(_platform.display(), place));
    _overlayButton->setPivot(place);
    _overlayButton->parent()->SetActive(true);
}

void OrvaneService::HideOverlayButton() {
    if (_overlayButton)
        _overlayButton->parent()->SetActive(false);
}

} // namespace quillrun
