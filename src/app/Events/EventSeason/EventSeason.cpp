/*
 * Drives the season through its stages: setting up an occurrence builds the track and the
 * missions, UpdateStatus renews the lists that are due, and completion puts the track's masks on
 * sale. Report adds the season's common parameters to each analytics event sent from here and from
 * the other methods.
 */
#include "app/Events/EventSeason/EventSeason.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventTime.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

namespace quillrun {

void EventSeason::UpdateStatus() {
    if (!started())
        return;
    bool refreshed = false;
    // `|=` does not stop at the first true, so every list gets its refresh.
    for (const MissionType type : EventSeasonMissionTypes)
        refreshed |= state().UpdateMissions(type, MissionsPeriod(type));
    if (hasMissionsToClaim() || hasRewardsToClaim())
        DataManager::Instance().RedeemVisitedEvent(GameState::EventSeason);
    if (refreshed)
        OnMissionsUpdated.Raise();
}

void EventSeason::SetUpOccurrence() {
    state().CreateRewardsList();
    state().FillMissionsData(state().ts);
}

void EventSeason::CompleteEvent() {
    const int saleEnd = Saturated(EventTime::Now() + controller()->discountPeriod());
    for (const int maskId : state().masksForSale())
        DataManager::Instance().AddMaskOnSale(maskId, saleEnd);
    state().completed = true;
    OnCompleted.Raise();
}

void EventSeason::Report(std::string_view action, AnalyticsParameters parameters) {
    parameters.emplace_back(FirebaseParameters::action, action);
    parameters.emplace_back(FirebaseParameters::bp_id, "drusk_season");
    // The index is -1 before the first step, so the level starts at 0.
    parameters.emplace_back(FirebaseParameters::bp_lvl, activeRewardIndex() + 1);
    parameters.emplace_back(FirebaseParameters::time, timeLeft());
    DataManager::Instance().LogFirebaseEvent(FirebaseEvent::season_bp, parameters);
}

} // namespace quillrun
