#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class StarsEffectController;

/// The word of the day is spelt out: its letters on tiles and an epic chest to claim. It cannot be left
/// before the chest has been handed over, and only the first press of Claim counts.
class PopupEventWordWinController final : public DefaultPopupController {
public:
    struct View {
        Ref<StarsEffectController> starsEffect;
        /// Holds one tile per letter; they are made by `addTile`.
        Ref<Node> word;
        std::function<void(Node& word, std::string_view letter)> addTile;
        Ref<ButtonExt> claim;
    };

    PopupEventWordWinController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(std::move(view)) {}

private:
    bool canBeClosedOutside() const override { return _canBeClosed; }
    std::string popupId() const override { return "event_word_win"; }
    std::string result() const override { return "claim"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void AfterShowAction() override;
    void PlayPopupSound() override;
    void PrepareToHide() override;

    void BtnClaimPressed();
    Routine Claim();

    View _view;
    bool _canBeClosed = false;
    bool _claimed = false;
};

PopupEventWordWinController& PopupEventWordWinTemplate(Node& root);

} // namespace quillrun
