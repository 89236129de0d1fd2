#pragma once

#include "app/Events/EventBotRace.h"
#include "app/Events/EventRace/EventRaceSettings.h"
#include "app/Events/EventRace/EventRaceState.h"

namespace quillrun {

/// The flag race: five racers collect flags, and the first to have enough wins.
class EventRace final : public EventBotRace<EventRace, EventRaceState, EventRaceSettings> {
public:
    static inline const ClassSignal<> OnScoreChanged;

    static int realScore() { return started() && user() ? user()->score1 : 0; }
    static bool completesSilently() { return realScore() == 0; }
    /// In progress, and somebody has flags that the screen has not shown.
    static bool IsScoreChanged();

    static void StartRace() { StartRivals(); }
    /// Counts while there is time, even after a rival has won.
    static void IncrementFlags(int value);

private:
    void UpdateBotsScores() override;
    int HeadStart(int index) const override;
};

} // namespace quillrun
