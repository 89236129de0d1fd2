#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

/// Waits, without a button, until the device is online again, and then goes by itself.
class CheckInternetController final : public DefaultPopupController {
public:
    using DefaultPopupController::DefaultPopupController;

private:
    bool canBeClosedOutside() const override { return false; }
    std::string popupId() const override { return "check_internet"; }
    std::string result() const override { return "auto_close"; }

    void EveryStep() override;
};

CheckInternetController& CheckInternetTemplate(Node& root);

} // namespace quillrun
