/*
 * Loads an offer's record, fits it to the present timing, and tells whether the offer runs and may
 * pop up. Nothing here advances by itself: the caller starts each step.
 */
#include "app/Offers/OfferState.h"

#include "app/Data/Timers.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/Preferences.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {

// The base is built first, so the key is read before offerData is moved from.
OfferState::OfferState(OfferData offerData, OfferSettings offerSettings)
    : OfferRecord(
          FromJson<OfferRecord>(Preferences::current().GetString(offerData.key())).value_or(OfferRecord())),
      _offerData(std::move(offerData)), _offerSettings(std::move(offerSettings)) {
    firstActivationTrigger = _offerSettings.gamesToActivate;
    // The timing may have fewer steps than when the record was saved: place 5 of 3 steps becomes
    // 2.
    stepIndex = std::max(stepIndex, 0) % stepCount();
    if (_offerSettings.showOnStart)
        lastShowTimestamp = 0;
}

int OfferState::timeout() const {
    return HoursToSeconds(activeStep().timeout);
}

int OfferState::cooldown() const {
    return HoursToSeconds(activeStep().cooldown);
}

bool OfferState::isActive() const {
    // A clock set back to before the start also makes the offer inactive.
    return startTimestamp > 0 && startTimestamp <= QvTimeManager::UnixUtcNow() && timeToFinish() > 0;
}

int OfferState::timeToFinish() const {
    return Saturated(std::int64_t{startTimestamp} + timeout() - QvTimeManager::UnixUtcNow());
}

bool OfferState::CanBeShown() const {
    const int pause = MinutesToSeconds(_offerSettings.repeatCooldownMin);
    const bool rested = pause > 0 && SecondsSince(lastShowTimestamp, QvTimeManager::UnixUtcNow()) >= pause;
    return isActive() && (lastShowTimestamp == 0 || rested);
}

void OfferState::StartFirstStep() {
    startTimestamp = QvTimeManager::UnixUtcNow();
    Save();
}

void OfferState::StartNextStep() {
    // Both fields belong to the step that ended; clearing them lets the next one pop up at once
    // and be bought.
    lastShowTimestamp = 0;
    purchased = false;
    stepIndex = (stepIndex + 1) % stepCount();
    startTimestamp = QvTimeManager::UnixUtcNow();
    Save();
}

void OfferState::RedeemOffer() {
    purchased = true;
    Save();
}

void OfferState::MarkAsShown() {
    lastShowTimestamp = QvTimeManager::UnixUtcNow();
    Save();
}

void OfferState::Save() const {
    // Only the record part is written, not the look or the timing.
    Preferences::current().SetString(_offerData.key(), ToJson<OfferRecord>(*this));
}

} // namespace quillrun
