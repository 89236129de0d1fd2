#pragma once

#include <string_view>

namespace quillrun {

/// What the shell asks of the component at the root of a popup. In return, a popup calls
/// GameStateController::ProcessOpenPopup when it starts and ProcessClosedPopup when it begins to close.
class IPopupController {
public:
    virtual ~IPopupController() = default;

    /// Called once, as soon as the template is built. A popup opened without a reason reports no analytics.
    virtual void Initialize(std::string_view openReason) = 0;
    /// Called on the top popup.
    virtual void ClosePopupWithBackButton() = 0;
};

} // namespace quillrun
