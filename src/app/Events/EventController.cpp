#include "app/Events/EventController.h"

#include "app/Events/EventTime.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

/// Between the most easterly time zone and the most westerly.
constexpr int LargestZoneShift = 26 * QvTimeManager::OneHour;

/// How far a saved start may stray from the calendar's and still be taken for the same window: a change of
/// time zone or of daylight saving moves every start.
int Slack(const EventInfo& calendar) {
    const int period = calendar.period();
    return period > 0 ? std::min(period / 2, LargestZoneShift) : LargestZoneShift;
}

} // namespace

EventController::EventController(const EventInfo& eventInfo, StateSource eventState, bool localizeTime)
    : _eventInfo(eventInfo), _eventState(std::move(eventState)), _localize(localizeTime) {
    UpdateCurrentEvent();
}

EventStatus EventController::status() const {
    if (!_eventInfo.available())
        return EventStatus::NotAvailable;
    const EventState& state = _eventState();
    if (!state.running())
        return EventStatus::Undefined;
    // No occurrence begins before its window opens, so one that starts clearly later than now was begun
    // under a clock that ran ahead. It is over, so that the calendar's own window can follow.
    const std::int64_t now = EventTime::Now();
    return now >= state.end() || state.ts > now + Slack(_eventInfo) ? EventStatus::TimeOver
                                                                    : EventStatus::InProgress;
}

/// Never more than the occurrence lasts, when the clock has gone a little back since it began.
int EventController::timeLeft() const {
    const EventState& state = _eventState();
    return status() == EventStatus::InProgress ? std::min(EventTime::Until(state.end()), state.duration) : 0;
}

int EventController::timeToNext() const {
    // A clock that has gone back before the cached window would count to a start that is no longer the next.
    if (EventTime::Now() < _startTimestamp)
        return EventTime::Until(_eventInfo.CalculateNextTimestamp(_localize));
    return EventTime::Until(_nextTimestamp);
}

void EventController::UpdateCurrentEvent() {
    _startTimestamp = _eventInfo.CalculateStartTimestamp(_localize);
    _nextTimestamp = _eventInfo.CalculateNextTimestamp(_localize);
    _eventIndex = _eventInfo.CalculateEventIndex(_localize);
}

bool EventController::CanBeStarted() {
    UpdateCurrentEvent();
    const std::int64_t elapsed = EventTime::Now() - _startTimestamp;
    return elapsed >= 0 && elapsed <= duration() && !HasJoinedCurrentWindow();
}

/// The saved start need not match the calendar's exactly: a window is new only if it opens clearly later. A
/// saved start in the future comes from a wrong clock, and must not lock the event.
bool EventController::HasJoinedCurrentWindow() const {
    const std::int64_t joined = _eventState().ts;
    return joined > 0 && joined <= EventTime::Now() && _startTimestamp <= joined + Slack(_eventInfo);
}

void EventController::StartNewEvent() {
    _eventState().CreateNewEvent(_startTimestamp, duration());
}

void EventController::CompleteEvent() {
    _eventState().completed = true;
    UpdateCurrentEvent();
}

std::string EventController::ToString() const {
    constexpr std::string_view Names[] = {"NotAvailable", "Undefined", "InProgress", "TimeOver"};
    return fmt::format("status: {}, startTimestamp: {}, eventIndex: {}, timeLeft: {}, timeToNext: {}",
                       Names[static_cast<int>(status())], _startTimestamp, _eventIndex, timeLeft(),
                       timeToNext());
}

} // namespace quillrun
