/*
 * Switches the holiday on and off by comparing whether it runs with whether it is due, and saves
 * the configured start as the mark of a running one.
 */
#include "app/Events/EventMask/EventHolidayController.h"

#include "app/Saves/SavesManager.h"
#include "core/Masks/MasksSettings.h"

namespace quillrun {
namespace {

int& SavedStart() {
    return SavesManager::gameProgress().eventHolidayState.startTimestamp;
}

} // namespace

void EventHolidayController::Initialize(const std::optional<EventHolidayInfo>& eventInfo) {
    if (std::exchange(_initialized, true))
        return;
    _eventInfo = eventInfo.value_or(EventHolidayInfo());
    // A matching mark resumes the holiday without raising OnStarted again; a mark left by another
    // start does not count.
    _running = SavedStart() > 0 && SavedStart() == _eventInfo.startTimestamp;
    UpdateStatus();
}

void EventHolidayController::UpdateStatus() {
    if (!_initialized || _running == isDue())
        return;
    _running = !_running;
    SavedStart() = _running ? _eventInfo.startTimestamp : 0;
    if (_running) {
        OnStarted.Raise();
    } else {
        TakeBack(_eventInfo.maskId, end() + EventTime::Days(_eventInfo.discountDays));
        OnFinished.Raise();
    }
}

// Owning the mask ends the holiday early, even inside its window.
bool EventHolidayController::isDue() const {
    return EventTime::Now() >= start() && EventTime::Now() < end() &&
           MasksSettings::FindMaskData(_eventInfo.maskId) && !IsOwned(_eventInfo.maskId);
}

} // namespace quillrun
