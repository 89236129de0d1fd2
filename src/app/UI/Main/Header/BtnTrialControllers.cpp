/*
 * Runs the two trial buttons by polling: the base class asks its virtual methods each frame for
 * the mask, the time left and whether the trial is on, and redraws only what has changed. The two
 * subclasses answer from the event controllers, which hold the real state. AddTrialButtons builds
 * a button in a fixed holder for each of them, and puts the controller on the holder.
 */
#include "app/UI/Main/Header/BtnTrialControllers.h"

#include "app/Events/EventMask/EventHolidayController.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/Events/EventMask/EventNewMasksController.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/MainTab.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "helpers/AlertMessenger/AlertMessenger.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {
namespace {

constexpr Vec2 ButtonSize{34, 34};

} // namespace

BtnTrialController::BtnTrialController(ButtonExt& button) : _buttonExt(button) {}

void BtnTrialController::WhenCreated() {
    _buttonExt->OnClick(*this, [this] {
        button().setBadgeValue(0);
        BtnPressed();
    });
}

// One pass is run by hand here, so that the caption, the icon and the visibility are set without
// waiting for the frame callback.
void BtnTrialController::WhenStarted() {
    button().setBadgeValue(0);
    EveryFrame();
}

void BtnTrialController::EveryFrame() {
    const bool active = trialActive();
    // The second test lets a clock that was running take one more reading after the trial has gone
    // inactive. At the initial -1 with no trial on, the label is left alone.
    if (active || _timeRemainingSecs > 0)
        UpdateLblTimeRemaining(trialTimeLeft());
    // A stored 0 means that the clock has run out, so the event is asked to update its status on
    // every frame until a new time replaces the 0. The initial -1 does not count as run out.
    if (_timeRemainingSecs == 0)
        UpdateTrial();
    // With no mask to try, the last icon stays in place.
    if (const int maskId = trialMask(); maskId != _maskId && maskId >= 0)
        UpdateMaskSprite(maskId);
    // Asked again rather than taken from `active`, because UpdateTrial may just have changed the
    // answer.
    button().node().SetActive(trialActive());
}

void BtnTrialController::UpdateMaskSprite(int maskId) {
    // Stored before the lookup, so that an id without mask data is looked up once and not on every
    // frame.
    _maskId = maskId;
    if (const MaskData* mask = MasksSettings::FindMaskData(maskId)) {
        button().icon()->setSprite(mask->icon());
        button().icon()->setColor(mask->mainColor());
    }
}

void BtnTrialController::UpdateLblTimeRemaining(int seconds) {
    // Many frames fall within one second, and the caption is rebuilt only when the number of
    // seconds changes.
    if (seconds == _timeRemainingSecs)
        return;
    _timeRemainingSecs = seconds;
    const TimeText time = QvTimeManager::SeparateTimeToShortLocalizedString(seconds);
    button().SetCaptionLocalizableKeyAndParams(time.key, time.parameters);
}

void BtnEventMaskController::WhenEnabled() {
    // The first enabling that finds an event running settles the type, and later ones keep it. If
    // both events run, the new masks win.
    if (_eventType != EventType::Undefined)
        return;
    if (EventNewMasksController::Instance().isActive())
        _eventType = EventType::NewMasks;
    else if (EventMaskController::Instance().isActive())
        _eventType = EventType::TryMask;
}

int BtnEventMaskController::trialMask() const {
    switch (_eventType) {
    case EventType::NewMasks: return EventNewMasksController::Instance().maskToTry();
    case EventType::TryMask: return EventMaskController::Instance().maskToTry();
    default: return -1;
    }
}

int BtnEventMaskController::trialTimeLeft() const {
    switch (_eventType) {
    case EventType::NewMasks: return EventNewMasksController::Instance().eventTimeLeft();
    case EventType::TryMask: return EventMaskController::Instance().eventTimeLeft();
    // While the type is Undefined, the trial is also inactive and the mask is -1, so the base
    // class neither writes a time nor calls UpdateTrial, and it hides the button.
    default: return 0;
    }
}

bool BtnEventMaskController::trialActive() const {
    switch (_eventType) {
    case EventType::NewMasks: return EventNewMasksController::Instance().isActive();
    case EventType::TryMask: return EventMaskController::Instance().isActive();
    default: return false;
    }
}

void BtnEventMaskController::UpdateTrial() {
    if (_eventType == EventType::NewMasks)
        EventNewMasksController::Instance().UpdateStatus();
    else if (_eventType == EventType::TryMask)
        EventMaskController::Instance().UpdateStatus();
}

void BtnEventMaskController::BtnPressed() {
    GameStateController& shell = GameStateController::Instance();
    // Goes by the event that runs at the moment of the press, not by the stored type.
    if (EventNewMasksController::Instance().isActive())
        shell.ShowEventNewMasksPopup();
    else
        shell.ShowEventMaskPopup("btn_event_pressed");
}

int BtnEventHolidayController::trialMask() const {
    return EventHolidayController::Instance().eventMaskId();
}

int BtnEventHolidayController::trialTimeLeft() const {
    return EventHolidayController::Instance().eventTimeLeft();
}

bool BtnEventHolidayController::trialActive() const {
    return EventHolidayController::Instance().isActive();
}

void BtnEventHolidayController::UpdateTrial() {
    EventHolidayController::Instance().UpdateStatus();
}

void BtnEventHolidayController::BtnPressed() {
    if (DataManager::Instance().blockEvents())
        AlertMessenger::DisplayNoInternetMessage();
    else
        GameStateController::Instance().ShowEventHolidayPopup("btn_event_pressed");
}

void AddTrialButtons(Node& content) {
    // The offset is -52 - 4 = -56, which leaves a gap of 4 beneath the header.
    const auto column = AddColumn(content, 2)
                            .HugWidth()
                            .Pin(At::TopLeft, Look::Margin, -MainTab::HeaderHeight - 4)
                            .Mirrored();
    // The controllers stay on while their buttons hide, so that they see a trial begin.
    const auto add = [&column](std::string name) {
        const auto holder = AddBox(column, ButtonSize.x, ButtonSize.y);
        ButtonExt::View view = BuildButton(holder, std::move(name), {ButtonStyle::Cell});
        const auto stack = AddColumn(*view.content, 0).Fill(2);
        // The icon and the label must be in the view before the ButtonExt is made from it, since
        // the controller later reaches both through the button.
        view.icon = AddPicture(stack, "ui/icons/mask");
        view.label = AddText(stack).Align(At::Center);
        auto& button = view.button->node().Add<ButtonExt>(view);
        Widget<>(button.node()).Fill();
        return std::pair(holder, Ref(button));
    };
    const auto [maskHolder, mask] = add("TrialMask");
    maskHolder->Add<BtnEventMaskController>(*mask);
    const auto [holidayHolder, holiday] = add("TrialHoliday");
    holidayHolder->Add<BtnEventHolidayController>(*holiday);
}

} // namespace quillrun
