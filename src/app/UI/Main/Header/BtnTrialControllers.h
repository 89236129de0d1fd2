#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class ButtonExt;

/// The button of a mask that the player may try for a while: the mask's icon in its colour and the time that
/// the trial has left. It shows only while a trial runs.
class BtnTrialController : public Component {
public:
    explicit BtnTrialController(ButtonExt& button);

protected:
    /// The mask on trial, -1 for none; its time left; whether it runs.
    virtual int trialMask() const = 0;
    virtual int trialTimeLeft() const = 0;
    virtual bool trialActive() const = 0;
    virtual void UpdateTrial() = 0;
    virtual void BtnPressed() = 0;

    ButtonExt& button() const { return *_buttonExt; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EveryFrame() override;
    void UpdateMaskSprite(int maskId);
    void UpdateLblTimeRemaining(int seconds);

    Ref<ButtonExt> _buttonExt;
    int _timeRemainingSecs = -1;
    int _maskId = -1;
};

/// Serves the new masks' showcase while it runs, and otherwise the masquerade.
class BtnEventMaskController final : public BtnTrialController {
public:
    enum class EventType { Undefined, NewMasks, TryMask };

    using BtnTrialController::BtnTrialController;
    EventType eventType() const { return _eventType; }

private:
    void WhenEnabled() override;
    int trialMask() const override;
    int trialTimeLeft() const override;
    bool trialActive() const override;
    void UpdateTrial() override;
    void BtnPressed() override;

    EventType _eventType = EventType::Undefined;
};

class BtnEventHolidayController final : public BtnTrialController {
public:
    using BtnTrialController::BtnTrialController;

private:
    int trialMask() const override;
    int trialTimeLeft() const override;
    bool trialActive() const override;
    void UpdateTrial() override;
    void BtnPressed() override;
};

/// The two buttons, one above the other, along the left edge beneath the header.
void AddTrialButtons(Node& content);

} // namespace quillrun
