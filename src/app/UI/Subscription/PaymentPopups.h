#pragma once

#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

/// Asks a player whose subscription has run out to take it up again, on the page of the three plans.
class RenewSubscriptionPopupController final : public DefaultPopupController {
public:
    RenewSubscriptionPopupController(const PopupFrame& frame, ButtonExt& renew, ButtonExt& close)
        : DefaultPopupController(frame), _renew(renew), _close(close) {}

    void BtnRenewPressed();

private:
    std::string popupId() const override { return "renew_subscription"; }
    std::string result() const override { return "close"; }
    void WhenCreated() override;

    Ref<ButtonExt> _renew;
    Ref<ButtonExt> _close;
};

/// The popups around a payment by card, which tell and ask but decide nothing themselves.
class PaymentConfirmationPopupController final : public DefaultPopupController {
public:
    using DefaultPopupController::DefaultPopupController;
};

class PurchaseInformationPopupController final : public DefaultPopupController {
public:
    using DefaultPopupController::DefaultPopupController;
};

class EmailAskPopupController final : public DefaultPopupController {
public:
    using DefaultPopupController::DefaultPopupController;
};

/// Shown while a payment is under way; only the payment's end closes it.
class WaitPopupController final : public DefaultPopupController {
public:
    using DefaultPopupController::DefaultPopupController;

private:
    bool canBeClosedOutside() const override { return false; }
};

RenewSubscriptionPopupController& RenewSubscriptionPopupTemplate(Node& root);
PaymentConfirmationPopupController& PaymentConfirmationPopupTemplate(Node& root);
PurchaseInformationPopupController& PurchaseInformationPopupTemplate(Node& root);
EmailAskPopupController& EmailAskPopupTemplate(Node& root);
WaitPopupController& WaitPopupTemplate(Node& root);

} // namespace quillrun
