#pragma once

#include "app/UI/Events/PopupEventSoonController.h"

namespace quillrun {

/// The announcement of an event whose manager answers all that the popup asks.
template <class Event, GameState State>
class PopupEventSoonOf final : public PopupEventSoonController {
public:
    PopupEventSoonOf(const PopupFrame& frame, View view, std::string popupId)
        : PopupEventSoonController(frame, view), _popupId(std::move(popupId)) {}

private:
    std::string popupId() const override { return _popupId; }
    GameState eventState() const override { return State; }
    EventStatus eventStatus() const override { return Event::status(); }
    int timeToNext() const override { return Event::timeToNext(); }
    void StartEvent() override { Event::StartNewEvent(); }

    std::string _popupId;
};

} // namespace quillrun
