/*
 * Declares the partner offer, whose result depends on whether the page was opened. The template
 * supplies the widgets, and the controller fills in the description before showing.
 */
#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class TextLocalizable;

/// Invites the player to a partner's page, for a free chest.
class PromofetchPopupController final : public DefaultPopupController {
public:
    enum class CloseAction { Close, Follow };

    // Has to be complete before the controller is built, which copies it.
    struct View {
        Ref<TextLocalizable> description;
        Ref<ButtonExt> close;
        Ref<ButtonExt> openLink;
    };

    PromofetchPopupController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(view) {}

private:
    std::string popupId() const override { return "promo_fetch"; }
    std::string result() const override { return _closeAction == CloseAction::Follow ? "follow" : "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;

    void BtnOpenLinkPressed();

    View _view;
    // Remains Close after a failed attempt, so leaving the popup then reports "close".
    CloseAction _closeAction = CloseAction::Close;
};

PromofetchPopupController& PromofetchPopupTemplate(Node& root);

} // namespace quillrun
