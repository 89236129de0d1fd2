#pragma once

#include "app/Events/EventBotRace.h"
#include "app/Events/EventPrize.h"
#include "app/Events/EventRace/EventRaceSettings.h"
#include "app/Events/EventRace/EventRaceState.h"
#include "core/Constants/Tags.h"

namespace quillrun {

/// The flag race: five racers collect flags, and the first to have enough wins.
class EventRace final : public EventBotRace<EventRace, EventRaceState, EventRaceSettings> {
public:
    static constexpr std::string_view LogName = "EventRace";
    static inline const ClassSignal<> OnScoreChanged;

    static int realScore() { return started() && user() ? user()->score1 : 0; }
    static bool completesSilently() { return realScore() == 0; }
    /// In progress, and somebody has flags that the screen has not shown.
    static bool IsScoreChanged();
    static bool hasNewsAfterRun() { return IsScoreChanged(); }

    static void StartRace() { StartRivals(); }
    /// Counts while there is time, even after a rival has won.
    static void IncrementFlags(int value);
    /// The pick-up of a run that this event counts, and the hand-over of one from the HUD.
    static constexpr std::string_view PickupTag = Tags::Flag;
    static void CollectPickup(int /*count*/) { IncrementFlags(1); }
    /// Completes the race and pays the player's place, which is read first, since completing may begin the
    /// next race. The second and third are paid in coins; the winner gets an epic chest with a prize mask, if
    /// one is left. A race that ran out of time without a winner pays no place.
    static EventPrize CompleteAndPay();

private:
    void UpdateBotsScores() override;
    int HeadStart(int index) const override;
};

} // namespace quillrun
