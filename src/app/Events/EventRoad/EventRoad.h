#pragma once

#include "app/Events/EventBotRace.h"
#include "app/Events/EventPrize.h"
#include "app/Events/EventRoad/EventRoadSettings.h"
#include "app/Events/EventRoad/EventRoadState.h"
#include "core/Constants/Tags.h"

namespace quillrun {

/// The dice board race. A walker's score is a position: 0 before the board, then 1 to the number of steps.
/// A chest is known by its step's index, which is one less.
class EventRoad final : public EventBotRace<EventRoad, EventRoadState, EventRoadSettings> {
public:
    static inline const ClassSignal<> OnDicesChanged;
    static inline const ClassSignal<> OnPositionsChanged;

    static int dicesCount() { return started() ? state().dices : 0; }
    static int userPosition() { return user() ? user()->score : 0; }
    static bool completesSilently() { return userPosition() == 0; }
    /// Dice are left to roll.
    static bool hasNewsAfterRun() { return dicesCount() > 0; }

    static void StartEvent() { StartRivals(); }
    /// Negative to spend.
    static void IncrementDices(int value);
    /// The pick-up of a run that this event counts, and the hand-over of one from the HUD.
    static constexpr std::string_view PickupTag = Tags::Dice;
    static void CollectPickup(int /*count*/) { IncrementDices(1); }
    static void RedeemDice() { IncrementDices(-1); }
    /// Walks the player on. The caller follows a jump with ResetUserPosition and takes a chest with
    /// RedeemChest.
    static void IncrementUserPosition(int value);
    static void ResetUserPosition(int value);

    static bool IsChestAvailable(int index);
    static void RedeemChest(int index);
    /// Takes the chest of the step the player landed on, if it has one that nobody took, and tells what it
    /// paid: on the last step an epic chest that may hold a prize mask, elsewhere one chest added to the
    /// player's count for the board's wheel to open. The wheels pay as they stop.
    static EventPrize PayChest(int index);
    /// Completes the occurrence; the chests were paid on the way, so it pays nothing more. A player who
    /// moved counts towards the achievement.
    static void CompleteAndCount();
    /// Settles the last roll of that one of `players`, if it is pending: takes the chest and follows the
    /// jump.
    static void RedeemBotPosition(int index);

private:
    static void RedeemBotPosition(EventPlayerData& bot);
    static int Reach(int position);

    void UpdateBotsScores() override;
};

} // namespace quillrun
