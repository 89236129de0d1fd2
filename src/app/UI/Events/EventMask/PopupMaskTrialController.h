#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class Countdown;
class StarsEffectController;
class TextLocalizable;
class UIMaskController;

/// The base of the popups of the mask trials: the lent mask, animated while it is worn, its name, the time
/// left and a button to wear it. The popup follows its trial: it shows the trial's present mask, even one
/// that took over while it was open, and closes when the trial ends.
class PopupMaskTrialController : public DefaultPopupController {
public:
    enum class CloseAction { Close, Select };

    struct View {
        Ref<TextLocalizable> header;
        Ref<UIMaskController> mask;
        Ref<Countdown> timer;
        Ref<ButtonExt> select;
        Ref<ButtonExt> close;
        /// May be null.
        Ref<StarsEffectController> starsEffect;
    };

    PopupMaskTrialController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(view) {}

    int maskId() const { return _maskId; }

protected:
    /// -1 when the trial lends none.
    virtual int trialMask() const = 0;
    virtual int trialTimeLeft() const = 0;
    virtual void UpdateTrial() = 0;
    /// Closes the popup when the trial ends.
    virtual void ListenToTrial() = 0;

    std::string result() const override { return _closeAction == CloseAction::Select ? "select" : "close"; }
    float hideAnimationDelay() const override { return _closeAction == CloseAction::Select ? 0.5f : 0; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void Show() override;
    void Hide() override;
    void EveryFrame() override;

private:
    void ShowMask();
    void UpdateState();
    void BtnSelectPressed();

    View _view;
    CloseAction _closeAction = CloseAction::Close;
    int _maskId = -1;
};

/// The showcase of new masks while it runs, and otherwise the masquerade.
class PopupEventMaskController final : public PopupMaskTrialController {
public:
    using PopupMaskTrialController::PopupMaskTrialController;

private:
    void PrepareToShow() override;
    std::string popupId() const override;
    int trialMask() const override;
    int trialTimeLeft() const override;
    void UpdateTrial() override;
    void ListenToTrial() override;
};

class PopupEventHolidayController final : public PopupMaskTrialController {
public:
    using PopupMaskTrialController::PopupMaskTrialController;

private:
    std::string popupId() const override { return "event_holiday"; }
    int trialMask() const override;
    int trialTimeLeft() const override;
    void UpdateTrial() override;
    void ListenToTrial() override;
};

PopupEventMaskController& PopupEventMaskTemplate(Node& root);
PopupEventHolidayController& PopupEventHolidayTemplate(Node& root);

} // namespace quillrun
