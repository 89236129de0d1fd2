/*
 * Drives an announcement from its countdown to the opening of the event's screen. Each step
 * refreshes the clock until the time runs out, when the Open button takes the place of the
 * description and the clock. Pressing Open starts the event and notes the choice, but the change
 * of screen waits until the popup has hidden. Derived classes supply the event's time, status and
 * start.
 */
#include "app/UI/Events/PopupEventSoonController.h"

#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"

namespace quillrun {

void PopupEventSoonController::WhenCreated() {
    _view.close->OnClick(*this, &PopupEventSoonController::BtnClosePressed);
    _view.open->OnClick(*this, &PopupEventSoonController::BtnOpenPressed);
}

void PopupEventSoonController::PrepareToShow() {
    _view.header->SetParams("\n");
    // Resets the popup to its countdown look. `UpdateLabelTimer` has to follow these lines, since
    // it may switch to Open at once when no time is left.
    _view.description->node().SetActive(true);
    _view.timerBlock->SetActive(true);
    _view.open->node().SetActive(false);
    UpdateLabelTimer();
    DefaultPopupController::PrepareToShow();
}

void PopupEventSoonController::EveryStep() {
    // The block's own visibility is the state: once hidden, the polling stops and Open stays until
    // the popup is prepared again.
    if (_view.timerBlock->active())
        UpdateLabelTimer();
}

/// A countdown that jumped past its last second offers Open all the same.
void PopupEventSoonController::UpdateLabelTimer() {
    const int seconds = timeToNext();
    if (seconds > 0)
        return _view.timer->Show(seconds);
    _view.description->node().SetActive(false);
    _view.timerBlock->SetActive(false);
    _view.open->node().SetActive(true);
    if (GameStateController* shell = GameStateController::InstanceOrNull())
        shell->UpdateActiveButton();
}

void PopupEventSoonController::BtnOpenPressed() {
    if (closed())
        return;
    // Comes before `Close`, because `AfterHideAction` changes the screen only if the event is in
    // progress by then.
    StartEvent();
    _closeAction = CloseAction::OpenEvent;
    Close();
}

void PopupEventSoonController::AfterHideAction() {
    DefaultPopupController::AfterHideAction();
    if (_closeAction == CloseAction::OpenEvent && eventStatus() == EventStatus::InProgress)
        GameStateController::Instance().ChangeGameState(eventState(), "event_soon_open");
}

EventSoonParts AddEventSoonFrame(Node& root, std::string name, std::string_view headerKey,
                                 std::string_view descriptionKey, Color rays) {
    const PopupFrame frame = AddPopupFrame(root, std::move(name));
    const Widget<> panel = frame.panel;
    const auto header = AddHeader(panel, headerKey, "\n");
    // Created between the header and the description, which gives the picture its place in the
    // panel.
    EventSoonParts parts{.frame = frame, .showcase = AddShowcase(panel, 64, rays)};
    PopupEventSoonController::View& view = parts.view;
    view.header = header;
    view.close = AddCloseButton(header);
    view.description = AddParagraph(panel, descriptionKey);
    const auto timer = AddColumn(panel, 2);
    AddText(timer, "str.event.startsIn").Tint(Look::Muted);
    view.timer = AddCountdown(timer, Countdown::Format::Clock);
    view.timerBlock = timer.Named("Timer");
    view.open = AddFilledButton(panel, "Open", "str.btn.open");
    return parts;
}

} // namespace quillrun
