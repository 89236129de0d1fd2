/*
 * Runs the popups that lend a mask for a trial, with one shared flow and two sources of trials.
 * The base class draws the mask, polls the trial each frame and handles the select button, and the
 * derived classes say which mask is lent, how long is left and how to update the trial. ShowMask
 * stores the mask's id, which the selection test, the button and the popup's id then read. The
 * templates at the end build the nodes and hand them to the controller as its View.
 */
#include "app/UI/Events/EventMask/PopupMaskTrialController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventMask/EventHolidayController.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/Events/EventMask/EventNewMasksController.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/SparklingPopupController.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"

namespace quillrun {

void PopupMaskTrialController::WhenCreated() {
    _view.close->OnClick(*this, &PopupMaskTrialController::BtnClosePressed);
    _view.select->OnClick(*this, &PopupMaskTrialController::BtnSelectPressed);
    // This virtual call belongs here rather than in the constructor, where a derived override
    // could not be reached yet.
    ListenToTrial();
}

void PopupMaskTrialController::PrepareToShow() {
    ShowMask();
    DefaultPopupController::PrepareToShow();
}

void PopupMaskTrialController::Show() {
    DefaultPopupController::Show();
    if (_view.starsEffect)
        _view.starsEffect->ActivateEmitter();
}

void PopupMaskTrialController::Hide() {
    if (_view.starsEffect)
        _view.starsEffect->StopEmitter();
    DefaultPopupController::Hide();
}

// Runs before each showing and again when the trial's mask changes. The id is stored even if no
// data is found for it; the header and picture then keep what they had, and only the button,
// animation and timer are refreshed.
void PopupMaskTrialController::ShowMask() {
    _maskId = trialMask();
    if (const MaskData* mask = MasksSettings::FindMaskData(_maskId)) {
        _view.header->setLocalizableKey(mask->nameKey);
        _view.mask->setMaskId(_maskId);
    }
    UpdateState();
}

void PopupMaskTrialController::UpdateState() {
    // Wearing is read from the saved active mask, so a mask put on before the popup opened also
    // shows as selected, with its button disabled.
    const bool selected = DataManager::Instance().activeMaskId() == _maskId;
    _view.mask->AnimateMask(selected);
    _view.select->setCaptionLocalizableKey(selected ? "str.btn.selected" : "str.btn.select");
    _view.select->setAvailable(!selected);
    _view.timer->Show(trialTimeLeft());
}

/// A trial that has ended closes the popup through its notice; one whose mask has changed shows the new one.
void PopupMaskTrialController::EveryFrame() {
    if (closed())
        return;
    const int seconds = trialTimeLeft();
    _view.timer->Show(seconds);
    // The trial is updated only once its time has run out; with 5 seconds left this is skipped, at
    // 0 it runs on each frame until the popup closes.
    if (seconds <= 0)
        UpdateTrial();
    // Closed is tested again because UpdateTrial can end the trial, whose notice closes the popup.
    // A negative id is passed over, so the last mask stays in view instead of being replaced by
    // none.
    if (!closed() && trialMask() >= 0 && trialMask() != _maskId)
        ShowMask();
}

void PopupMaskTrialController::BtnSelectPressed() {
    // Refuses a second press while the popup is closing, and a press when no mask is lent, so -1
    // is never saved as the active mask.
    if (closed() || _maskId < 0)
        return;
    // Must be set before Close: result() and hideAnimationDelay() read it, giving "select" and a
    // delay of 0.5 instead of "close" and 0.
    _closeAction = CloseAction::Select;
    DataManager::Instance().setActiveMaskId(_maskId);
    // Refreshed after the save, so the worn mask and the disabled button can be seen during that
    // delay.
    UpdateState();
    Close();
}

/// Where no advert opens a trial, showing the popup opens the mask of both trials.
void PopupEventMaskController::PrepareToShow() {
    // Both unlocks come before the base call, whose ShowMask reads the mask to try.
    if (!QvRemoteConfig::values().is_video_to_start_masquerade_enabled) {
        EventNewMasksController::Instance().UnlockMask();
        EventMaskController::Instance().UnlockMask();
    }
    PopupMaskTrialController::PrepareToShow();
}

/// The showcase takes precedence, as it does on the main screen's button.
std::string PopupEventMaskController::popupId() const {
    // Uses the stored id, not a fresh trialMask(), so the popup's id matches the mask last shown;
    // it is empty while no mask is known.
    const MaskData* mask = MasksSettings::FindMaskData(maskId());
    return mask ? "event_mask_" + mask->name : "";
}

int PopupEventMaskController::trialMask() const {
    // The active trial is looked up on each call. The time left and UpdateTrial use the same test,
    // and all three must agree, or the timer of one trial would stand under the mask of the other.
    const EventNewMasksController& showcase = EventNewMasksController::Instance();
    return showcase.isActive() ? showcase.maskToTry() : EventMaskController::Instance().maskToTry();
}

int PopupEventMaskController::trialTimeLeft() const {
    const EventNewMasksController& showcase = EventNewMasksController::Instance();
    return showcase.isActive() ? showcase.eventTimeLeft() : EventMaskController::Instance().eventTimeLeft();
}

void PopupEventMaskController::UpdateTrial() {
    if (EventNewMasksController& showcase = EventNewMasksController::Instance(); showcase.isActive())
        showcase.UpdateStatus();
    else
        EventMaskController::Instance().UpdateStatus();
}

void PopupEventMaskController::ListenToTrial() {
    // Unlike the lookups above, this choice is made once, when the popup is created.
    const bool showcase = EventNewMasksController::Instance().isActive();
    Listen(showcase ? EventNewMasksController::OnFinished : EventMaskController::OnFinished,
           [this] { Close(); });
}

int PopupEventHolidayController::trialMask() const {
    return EventHolidayController::Instance().eventMaskId();
}

int PopupEventHolidayController::trialTimeLeft() const {
    return EventHolidayController::Instance().eventTimeLeft();
}

void PopupEventHolidayController::UpdateTrial() {
    EventHolidayController::Instance().UpdateStatus();
}

void PopupEventHolidayController::ListenToTrial() {
    Listen(EventHolidayController::OnFinished, [this] { Close(); });
}

namespace {

// Builds either popup; Controller must be constructible from a PopupFrame and a View, which the
// derived classes get from their inherited constructor.
template <class Controller>
Controller& MaskTrialTemplate(Node& root, std::string name, bool festive) {
    const PopupFrame frame = AddPopupFrame(root, std::move(name));
    PopupMaskTrialController::View view;
    // Without sparkles the reference stays empty, which is why Show and Hide test it.
    if (festive)
        view.starsEffect = AddPopupSparkles(frame);
    const auto header = AddHeader(frame.panel);
    view.header = header;
    view.close = AddCloseButton(header);
    const auto showcase = AddShowcase(frame.panel, 64, festive ? Palette::Legendary : Look::Dim);
    // Mask 0 only fills the place until ShowMask sets the lent one.
    view.mask = AddMaskPicture(showcase, 0, false).Scaled(2).Pin(At::Center);
    AddParagraph(frame.panel, festive ? "str.event.holiday.text" : "str.event.mask.text");
    view.timer = AddCountdown(frame.panel);
    view.select = AddFilledButton(frame.panel, "Select", "str.btn.select").Height(24);
    // Added last, because the controller copies the view and would miss parts assigned later.
    return root.Add<Controller>(frame, view);
}

} // namespace

PopupEventMaskController& PopupEventMaskTemplate(Node& root) {
    return MaskTrialTemplate<PopupEventMaskController>(root, "PopupEventMask", false);
}

PopupEventHolidayController& PopupEventHolidayTemplate(Node& root) {
    return MaskTrialTemplate<PopupEventHolidayController>(root, "PopupEventHoliday", true);
}

} // namespace quillrun
