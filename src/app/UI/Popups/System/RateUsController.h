#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

#include <array>

namespace quillrun {

class ButtonExt;
class Image;

/// Asks how the player likes the game. Four stars or more lead to the store page; fewer are only counted.
class RateUsController final : public DefaultPopupController {
public:
    enum class CloseAction { Close, Rate };
    static constexpr int StarCount = 5;

    struct View {
        Ref<ButtonExt> close;
        /// The row of stars, hidden when the tuning asks for none.
        Ref<Node> blockStars;
        std::array<Ref<ButtonExt>, StarCount> stars;
        /// What lights up inside each star.
        std::array<Ref<Image>, StarCount> fills;
        /// Sweeps over the stars to show what to do.
        Ref<Image> hand;
        Ref<ButtonExt> rate;
    };

    RateUsController(const PopupFrame& frame, View view) : DefaultPopupController(frame), _view(view) {}

    int stars() const { return _stars; }

private:
    bool canBeClosedOutside() const override;
    std::string popupId() const override { return "rate_us"; }
    std::string result() const override { return _closeAction == CloseAction::Rate ? "rate" : "close"; }

    void WhenCreated() override;
    void EveryFrame() override;
    void PrepareToShow() override;
    void AfterShowAction() override;
    void AfterHideAction() override;

    void BtnStarPressed(int index);
    void BtnConfirmPressed();
    void RevealClose(float delaySeconds);
    Routine AnimateHint();

    View _view;
    CloseAction _closeAction = CloseAction::Close;
    int _stars = 0;
    bool _animateStars = false;
    float _closeDelay = 0;
    Job _hint;
    Tween _closeReveal;
};

RateUsController& RateUsTemplate(Node& root);

} // namespace quillrun
