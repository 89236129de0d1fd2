#pragma once

#include "app/Events/EventGems/EventGemsSettings.h"
#include "app/Events/EventGems/EventGemsState.h"
#include "app/Events/EventManager.h"
#include "app/Events/EventPrize.h"
#include "app/Events/WithAttempts.h"
#include "core/StagesGenerator/StageInfo.h"

namespace quillrun {

/// The gems seeker: a series of puzzles, the same on every device, of which one opens each day.
class EventGems final
    : public WithAttempts<EventManager<EventGems, EventGemsState, EventGemsSettings>, GameState::EventGems> {
public:
    /// From 0 to the number of stages. Stages up to this index are open.
    static int dayIndex();
    static std::vector<LevelDataEventGems> GetStagesList() { return state().stages; }
    /// The first stage that is not won, whatever the day.
    static std::optional<LevelDataEventGems> activeStageData();
    /// The last stage that is won, else the first.
    static LevelDataEventGems completedStageData();
    static bool hasStageToPlay() { return inProgress() && HasStageToPlay(); }
    static bool HasStageToPlay();

    static int gemsTarget() { return state().allGemsCount; }
    static int claimedGemsCount();
    static bool allStagesCompleted() {
        return started() && !state().stages.empty() && state().stages.back().completed;
    }
    /// In progress, and no stage that is won waits to be claimed.
    static bool allStagesClaimed();
    static bool canBeCompleted() { return timeIsOver() || allStagesCompleted(); }
    static bool completesSilently() { return claimedGemsCount() <= 0; }
    static bool isHighlighted() { return timeIsOver() || (hasStageToPlay() && hasAttemptsLeft()); }

    static StageInfo StageInfoForLevel(const LevelDataEventGems& level);
    static void StartActiveStage(bool video) { SpendAttempt(video); }
    /// A win hands the life back.
    static void CompleteActiveStage(bool success);
    static void ClaimStageGems(int index);
    /// Completes the occurrence and tells what it paid: an epic chest, which may hold a prize mask, once
    /// every stage is won. The chest's wheel pays as it stops.
    static EventPrize CompleteAndPay();

private:
    bool canBePlayed() const override;
    void SetUpOccurrence() override;
};

} // namespace quillrun
