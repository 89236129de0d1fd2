#pragma once

#include "app/UI/Popups/DefaultPopupController.h"
#include "app/UI/Popups/StarSlots.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class ButtonExt;
class TextLocalizable;

/// The doorstep of the active story stage: its stars, what all its dots are worth, and a last chance to buy a
/// shield.
class StageInfoController final : public DefaultPopupController {
public:
    enum class CloseAction { Close, Play };

    /// The tutorial lifts the shield row and the Play button, so each lies alone in a slot.
    struct View {
        Ref<TextLocalizable> header;
        Ref<ButtonExt> close;
        StarSlots stars;
        Sprite earnedStar;
        Ref<Node> dotsBlock;
        Ref<Image> dotsPrize;
        Ref<TextLocalizable> description;
        /// Clear, except while the tutorial points at the row.
        Ref<Image> shieldBackdrop;
        Ref<TextLocalizable> shieldsCount;
        Ref<ButtonExt> buyShield;
        Ref<ButtonExt> play;
    };

    StageInfoController(const PopupFrame& frame, View view) : DefaultPopupController(frame), _view(view) {}

private:
    std::string popupId() const override { return "stage_info"; }
    std::string result() const override { return _closeAction == CloseAction::Play ? "play" : "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void AfterShowAction() override;
    void AfterHideAction() override;

    void BtnPlayPressed();
    void BtnBuyShieldPressed();

    void TakeTutorialShield();
    void PointAtPlay();
    void AddShield();
    void UpdateShieldButton();

    View _view;
    CloseAction _closeAction = CloseAction::Close;
};

StageInfoController& StageInfoTemplate(Node& root);

} // namespace quillrun
