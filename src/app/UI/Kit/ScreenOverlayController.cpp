/*
 * Covers the screen by fading in a mask, and uncovers it by fading the mask out and destroying the
 * overlay's own node. Both paths also work without the mask, and then finish before they return.
 */
#include "app/UI/Kit/ScreenOverlayController.h"

#include "app/UI/Kit/Frames.h"

namespace quillrun {

void ScreenOverlayController::FadeIn(bool screenMaskEnabled, Action callback) {
    _screenMaskController->node().SetActive(screenMaskEnabled);
    if (screenMaskEnabled) {
        _screenMaskController->setBgOpacity(0);
        _screenMaskController->FadeIn(1, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void ScreenOverlayController::FadeOutAndDestroy(bool animated, Action callback) {
    const auto finish = [this, callback = std::move(callback)] {
        node().DestroyNow();
        if (callback)
            callback();
    };
    // FadeOut on an inactive mask does nothing and does not call back, so without this step the
    // node would never be destroyed.
    _screenMaskController->node().SetActive(animated);
    if (!animated)
        return finish();
    // The fade begins at full cover, whatever opacity the mask was left at.
    _screenMaskController->setOpacity(1);
    _screenMaskController->FadeOut(finish);
}

ScreenOverlayController& ScreenOverlayTemplate(Node& root, int sortingOrder) {
    root.setName("ScreenOverlay");
    AddCanvas(root, sortingOrder);
    // This image catches the touches, even while the mask is inactive.
    root.Add<Image>().setHitTarget(true);
    return root.Add<ScreenOverlayController>(*AddScreenMask(root));
}

} // namespace quillrun
