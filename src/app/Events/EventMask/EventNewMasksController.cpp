/*
 * Lends a list of masks one day at a time within a single window. Each update drops owned or
 * unknown masks, closes the event if its time or its masks have run out, opens it if due, and then
 * steps through the days that have passed.
 */
#include "app/Events/EventMask/EventNewMasksController.h"

#include "app/Saves/SavesManager.h"
#include "core/Masks/MasksSettings.h"

namespace quillrun {
namespace {

constexpr int OneDay = QvTimeManager::OneDay;

EventNewMasksState& State() {
    return SavesManager::gameProgress().eventNewMasksState;
}

} // namespace

void EventNewMasksController::Initialize(const std::optional<EventNewMasksInfo>& eventInfo) {
    // Without a usable schedule nothing is marked as initialised, so a later call can still supply
    // one.
    if (_initialized || !eventInfo || eventInfo->disabled())
        return;
    _eventInfo = *eventInfo;
    _initialized = true;
    UpdateStatus();
}

void EventNewMasksController::UpdateStatus() {
    if (!_initialized)
        return;
    _masksIds = _eventInfo.masksIds;
    std::erase_if(_masksIds, [](int id) { return !MasksSettings::FindMaskData(id) || IsOwned(id); });

    if (isActive() && (EventTime::Now() >= end() || _masksIds.empty())) {
        // Must come before the record is cleared, since it reads the day and the mask index from
        // there.
        TakeBackMaskOfTheDay();
        State() = {};
        OnFinished.Raise();
    }
    if (!isActive())
        TryToStartNewEvent();
    UpdateCurrentEvent();
}

bool EventNewMasksController::isActive() const {
    return _initialized && State().timestamp > 0;
}

int EventNewMasksController::maskToTry() const {
    // The index counts days and wraps around the masks still lacking: with 3 left, index 4 picks
    // entry 1.
    return isActive() && !_masksIds.empty() ? _masksIds[std::max(State().maskIndex, 0) % _masksIds.size()]
                                            : NoMask;
}

int EventNewMasksController::eventTimeLeft() const {
    // Only today's share is told: with 2 days and 5 hours to the end, the result is 5 hours.
    return isActive() ? EventTime::Until(end()) % OneDay : 0;
}

void EventNewMasksController::UnlockMask() {
    if (_initialized)
        State().unlocked = true;
}

void EventNewMasksController::TakeBackMaskOfTheDay() {
    TakeBack(maskToTry(), State().timestamp + EventTime::Days(_eventInfo.discountDays) + OneDay);
}

void EventNewMasksController::TryToStartNewEvent() {
    if (EventTime::Now() < start() || EventTime::Now() >= end() || _masksIds.empty())
        return;
    // Dated from the window's start even for a latecomer, so that UpdateCurrentEvent can catch up.
    State() = {.timestamp = Saturated(start())};
    OnStarted.Raise();
}

void EventNewMasksController::UpdateCurrentEvent() {
    // One turn for each full day missed: after 2 days and 3 hours it runs twice, leaving index 2
    // and 3 hours elapsed.
    while (isActive() && EventTime::Now() - State().timestamp >= OneDay) {
        TakeBackMaskOfTheDay();
        State() = {.timestamp = State().timestamp + OneDay, .maskIndex = SaturatingAdd(State().maskIndex, 1)};
        OnMaskUpdated.Raise();
    }
}

} // namespace quillrun
