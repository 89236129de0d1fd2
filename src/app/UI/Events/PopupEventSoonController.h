#pragma once

#include "app/Data/GameState.h"
#include "app/Events/EventStatus.h"
#include "app/UI/Kit/Frames.h"
#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class Countdown;
class TextLocalizable;

/// The base of the popups that announce an event's next occurrence. It counts down to the start, and then
/// offers to open the event's screen. Each event derives one, which names its event and fills its picture.
class PopupEventSoonController : public DefaultPopupController {
public:
    enum class CloseAction { Undefined, OpenEvent };

    struct View {
        /// Its text has one parameter, which receives the line break.
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> description;
        Ref<Countdown> timer;
        /// The countdown with its caption.
        Ref<Node> timerBlock;
        Ref<ButtonExt> open;
        Ref<ButtonExt> close;
    };

    PopupEventSoonController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(view) {}

protected:
    /// The state of the event's screen.
    virtual GameState eventState() const = 0;
    virtual EventStatus eventStatus() const = 0;
    virtual int timeToNext() const = 0;
    /// Begins the occurrence if its window is open. Open calls it, since no list may be polling the event
    /// behind the popup.
    virtual void StartEvent() = 0;

    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void AfterHideAction() override;
    void EveryStep() override;

private:
    void UpdateLabelTimer();
    void BtnOpenPressed();

    View _view;
    CloseAction _closeAction = CloseAction::Undefined;
};

/// The frame of an announcement: the header with the close button, a showcase for the event's picture, the
/// description, the countdown and the Open button. The event's template adds its picture to the showcase.
struct EventSoonParts {
    PopupFrame frame;
    Widget<> showcase;
    PopupEventSoonController::View view;
};
EventSoonParts AddEventSoonFrame(Node& root, std::string name, std::string_view headerKey,
                                 std::string_view descriptionKey, Color rays);

} // namespace quillrun
