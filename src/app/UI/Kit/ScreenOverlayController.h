#pragma once

#include "app/UI/Kit/ScreenMaskController.h"

namespace quillrun {

/// A canvas that catches every touch while it exists, and can cover the screen for a transition.
class ScreenOverlayController final : public Component {
public:
    explicit ScreenOverlayController(ScreenMaskController& mask) : _screenMaskController(mask) {}

    /// Without the mask nothing shows, and the callback runs at once.
    void FadeIn(bool screenMaskEnabled, Action callback = {});
    void FadeOutAndDestroy(bool animated, Action callback = {});
    void Resume() const { _screenMaskController->Resume(); }

private:
    Ref<ScreenMaskController> _screenMaskController;
};

/// `Instantiate(ScreenOverlayTemplate, SortingOrder::Transition)`.
ScreenOverlayController& ScreenOverlayTemplate(Node& root, int sortingOrder);

} // namespace quillrun
