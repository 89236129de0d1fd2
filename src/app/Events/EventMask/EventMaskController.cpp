/*
 * Moves the masquerade through its cycle: a trial begins with a random mask, ends by time or by
 * ownership, and then waits out the period. The finished record is kept, since its timestamp
 * spaces the next trial and its mask is passed over in the next draw.
 */
#include "app/Events/EventMask/EventMaskController.h"

#include "app/Events/EventMask/EventMaskSettings.h"
#include "app/Saves/SavesManager.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {
namespace {

EventMaskState& State() {
    return SavesManager::gameProgress().eventMaskState;
}

const EventMaskSettings& Settings() {
    return EventMaskSettings::Instance();
}

bool IsRunning() {
    return State().timestamp > 0 && !State().finished;
}

std::int64_t TrialEnd() {
    return State().timestamp + EventTime::Days(Settings().eventDurationDays);
}

} // namespace

QUILLRUN_SETTINGS_ASSET(EventMaskSettings);

void EventMaskController::Initialize() {
    if (!std::exchange(_initialized, true))
        UpdateStatus();
}

void EventMaskController::UpdateStatus() {
    if (!_initialized)
        return;
    if (IsRunning() && (!isActive() || IsOwned(State().maskId)))
        FinishEvent();
    // Asked afresh, because the trial may have ended just above; if the period has passed too, the
    // next one begins in the same call.
    if (!IsRunning())
        TryToStartNewEvent();
}

bool EventMaskController::isActive() const {
    return _initialized && IsRunning() && EventTime::Now() < TrialEnd();
}

int EventMaskController::maskToTry() const {
    return isActive() ? State().maskId : NoMask;
}

int EventMaskController::eventTimeLeft() const {
    // A clock set back to before the start counts as the start, so the time left never exceeds the
    // full duration.
    return isActive() ? Saturated(TrialEnd() - std::max<std::int64_t>(EventTime::Now(), State().timestamp))
                      : 0;
}

void EventMaskController::UnlockMask() {
    if (_initialized)
        State().unlocked = true;
}

void EventMaskController::FinishEvent() {
    TakeBack(State().maskId, TrialEnd() + EventTime::Days(Settings().maskDiscountDays));
    State().finished = true;
    State().unlocked = false;
    OnFinished.Raise();
}

void EventMaskController::TryToStartNewEvent() {
    // The period is measured from start to start, not from the end of a trial. A timestamp of 0
    // means no trial yet, so there is no wait.
    if (State().timestamp > 0 &&
        State().timestamp + EventTime::Days(Settings().eventPeriodDays) >= EventTime::Now())
        return;
    std::vector<int> candidates = DataManager::Instance().rewardMasksList();
    // The last mask is left out of the draw unless it is the only candidate.
    if (candidates.size() > 1)
        std::erase(candidates, State().maskId);
    if (candidates.empty())
        return;
    const std::int64_t midnight = EventTime::Localized(EventTime::Days(QvTimeManager::Days()));
    // Assigning a whole new record also clears finished and unlocked, which makes IsRunning true
    // again.
    State() = {.timestamp = Saturated(midnight), .maskId = QvListExtension::Any(candidates)};
    OnStarted.Raise();
}

} // namespace quillrun
