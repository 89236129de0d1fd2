#include "app/Events/EventController.h"

#include "app/Events/EventTime.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

/// Between the most easterly time zone and the most westerly.
constexpr int LargestZoneShift = 26 * QvTimeManager::OneHour;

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
    return EventTime::Now() >= state.end() ? EventStatus::TimeOver : EventStatus::InProgress;
}

int EventController::timeLeft() const {
    return status() == EventStatus::InProgress ? EventTime::Until(_eventState().end()) : 0;
}

int EventController::timeToNext() const {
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

/// A change of time zone or of daylight saving moves every start, so the saved one need not match exactly: a
/// window is new only if it opens clearly later. A saved start in the future comes from a wrong clock, and
/// must not lock the event.
bool EventController::HasJoinedCurrentWindow() const {
    const std::int64_t joined = _eventState().ts;
    const int period = _eventInfo.period();
    const int slack = period > 0 ? std::min(period / 2, LargestZoneShift) : LargestZoneShift;
    return joined > 0 && joined <= EventTime::Now() && _startTimestamp <= joined + slack;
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
