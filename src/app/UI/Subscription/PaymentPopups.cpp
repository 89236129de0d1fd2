/*
 * Builds the popups around a subscription payment: a frame with a header, a picture and a text,
 * plus the controller that closes it. Four of them go through one shared builder and differ only
 * in texts, picture, rays and whether a button is given. The renew popup is put together
 * separately, because its filled button does more than close: it first opens the subscription
 * screen on the in-game page. Each template returns the controller it added to `root`.
 */
#include "app/UI/Subscription/PaymentPopups.h"

#include "app/UI/Kit/Kit.h"
#include "app/UI/Subscription/SubscriptionNewController.h"
#include "engine/Scene/Instantiate.h"

namespace quillrun {
namespace {

/// A header, a picture on rays, what the popup says, and one button that closes it, or none.
template <class Controller>
Controller& AddMessagePopup(Node& root, std::string name, std::string_view header, std::string_view picture,
                            std::string_view text, std::string_view button, Color rays = Palette::Purple) {
    const PopupFrame frame = AddPopupFrame(root, std::move(name));
    const auto title = AddHeader(frame.panel, header);
    AddFlipBook(AddShowcase(frame.panel, 40, rays), picture, 4);
    AddParagraph(frame.panel, text);
    // The controller has to exist before the buttons are wired, as both callbacks call into it.
    Controller& popup = root.Add<Controller>(frame);
    // Without a label neither the close button in the header nor the filled button is made, which
    // is how the wait popup stays up.
    if (!button.empty()) {
        AddCloseButton(title)->OnClick(popup, [&popup] { popup.BtnClosePressed(); });
        AddFilledButton(AddBox(frame.panel).Grow().Height(24), "Ok", button).Fill()->OnClick(popup, [&popup] {
            popup.BtnClosePressed();
        });
    }
    return popup;
}

} // namespace

void RenewSubscriptionPopupController::WhenCreated() {
    _renew->OnClick(*this, &RenewSubscriptionPopupController::BtnRenewPressed);
    _close->OnClick(*this, &RenewSubscriptionPopupController::BtnClosePressed);
}

// The `closed()` check keeps a second press from opening a second subscription screen.
void RenewSubscriptionPopupController::BtnRenewPressed() {
    if (closed())
        return;
    // The first placement goes along with a purchase made on that screen, while "popup_renew" is
    // the one its pages report to analytics.
    Instantiate(SubscriptionNewTemplate)
        .StartAtScreen(SubscriptionScreen::InGameSubscription, SubscriptionPurchasePlacement::ApplicationShop,
                       "popup_renew");
    Close();
}

RenewSubscriptionPopupController& RenewSubscriptionPopupTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "RenewSubscription");
    // Both buttons come before the controller here, since its constructor takes them and
    // `WhenCreated` wires them.
    ButtonExt& close = *AddCloseButton(AddHeader(frame.panel, "str.sub.renew.header"));
    AddPicture(AddShowcase(frame.panel, 48, Palette::Epic), "offers/masks").Pin(At::Center);
    AddParagraph(frame.panel, "str.sub.renew.text");
    ButtonExt& renew =
        *AddFilledButton(AddBox(frame.panel).Grow().Height(24), "Renew", "str.sub.renew.btn").Fill();
    return root.Add<RenewSubscriptionPopupController>(frame, renew, close);
}

PaymentConfirmationPopupController& PaymentConfirmationPopupTemplate(Node& root) {
    return AddMessagePopup<PaymentConfirmationPopupController>(root, "PaymentConfirmation",
                                                               "str.pay.confirm.header", "shell/system/gift",
                                                               "str.pay.confirm.text", "str.btn.continue");
}

PurchaseInformationPopupController& PurchaseInformationPopupTemplate(Node& root) {
    return AddMessagePopup<PurchaseInformationPopupController>(root, "PurchaseInformation",
                                                               "str.pay.info.header", "shell/system/gift",
                                                               "str.pay.info.text", "str.btn.continue");
}

EmailAskPopupController& EmailAskPopupTemplate(Node& root) {
    return AddMessagePopup<EmailAskPopupController>(root, "EmailAsk", "str.pay.email.header",
                                                    "shell/system/gift", "str.pay.email.text",
                                                    "str.btn.continue");
}

WaitPopupController& WaitPopupTemplate(Node& root) {
    // The spinner is framed in purple, which purple rays would swallow.
    return AddMessagePopup<WaitPopupController>(root, "Wait", "str.pay.wait.header", "shell/splash/loading",
                                                "str.pay.wait.text", {}, Palette::Rare);
}

} // namespace quillrun
