#include "app/Events/SavedEventState.h"

#include "app/Saves/SavesManager.h"

#include <tuple>

namespace quillrun {

template <class State>
State& SavedEventState() {
    GameProgressData& saved = SavesManager::gameProgress();
    return std::get<State&>(std::tie(saved.eventSeasonState, saved.eventScullsState, saved.eventColorState,
                                     saved.eventColorGallery, saved.eventSnakeState, saved.eventBossState,
                                     saved.eventRaceState, saved.eventLavaState, saved.eventGemsState,
                                     saved.eventWordState, saved.eventRoadState));
}

template EventSeasonState& SavedEventState();
template EventScullsState& SavedEventState();
template EventColorState& SavedEventState();
template EventColorGallery& SavedEventState();
template EventSnakeState& SavedEventState();
template EventBossState& SavedEventState();
template EventRaceState& SavedEventState();
template EventLavaState& SavedEventState();
template EventGemsState& SavedEventState();
template EventWordState& SavedEventState();
template EventRoadState& SavedEventState();

} // namespace quillrun
