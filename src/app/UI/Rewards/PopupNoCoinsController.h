#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;

/// Says where coins come from when the player has too few. The game sells none, so it names no shop.
class PopupNoCoinsController final : public DefaultPopupController {
public:
    struct View {
        Ref<ButtonExt> close;
        Ref<ButtonExt> confirm;
    };

    PopupNoCoinsController(const PopupFrame& frame, View view) : DefaultPopupController(frame), _view(view) {}

private:
    std::string popupId() const override { return "no_coins"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;

    View _view;
};

PopupNoCoinsController& PopupNoCoinsTemplate(Node& root);

} // namespace quillrun
