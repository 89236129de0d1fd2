#pragma once

#include "app/Events/EventInfo.h"
#include "app/Events/EventState.h"
#include "app/Events/EventStatus.h"

#include <functional>

namespace quillrun {

/// The scheduler of one recurring event: it holds a calendar against the saved record of the last occurrence.
class EventController {
public:
    /// The record is fetched for every use, since the save may be replaced at any moment.
    using StateSource = std::function<EventState&()>;

    EventController(const EventInfo& eventInfo, StateSource eventState, bool localizeTime);

    EventStatus status() const;
    /// These two are the calendar's, as of the last UpdateCurrentEvent.
    int startTimestamp() const { return _startTimestamp; }
    int eventIndex() const { return _eventIndex; }
    int timeLeft() const;
    /// While an occurrence runs, it counts to the one after.
    int timeToNext() const;
    int duration() const { return _eventInfo.duration(); }
    int discountPeriod() const { return _eventInfo.discountPeriod(); }

    void UpdateCurrentEvent();
    /// Whether a window is open, its last second included, that the player has not joined yet.
    bool CanBeStarted();
    /// A late joiner gets what is left of the window.
    void StartNewEvent();
    void CompleteEvent();

    /// The developer menu's buttons, which have no effect on a calendar.
    void DebugStopEvent() {}
    void DebugStartEvent(int /*index*/) {}

    std::string ToString() const;

private:
    bool HasJoinedCurrentWindow() const;

    EventInfo _eventInfo;
    StateSource _eventState;
    bool _localize;
    int _startTimestamp = 0;
    int _nextTimestamp = 0;
    int _eventIndex = 0;
};

} // namespace quillrun
