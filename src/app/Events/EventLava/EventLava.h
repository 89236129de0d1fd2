#pragma once

#include "app/Events/EventContest.h"
#include "app/Events/EventLava/EventLavaSettings.h"
#include "app/Events/EventLava/EventLavaState.h"
#include "app/Events/EventPrize.h"

namespace quillrun {

/// The lava tower: a climb through story stages in which one loss is the end, and the survivors share a
/// prize. A participant's `score1` counts the stages survived.
class EventLava final : public EventContest<EventLava, EventLavaState, EventLavaSettings> {
public:
    static int stagesPlayed() { return state().stagesPlayed; }
    /// The story stage to play next; at the top, the last one.
    static int activeStage();
    /// The screen has yet to show how the last stage ended.
    static bool animate() { return state().animate; }

    static bool failed() { return user() && user()->score1 < stagesPlayed(); }
    static bool finished() { return stagesPlayed() >= std::ssize(state().stages); }
    static bool completed() { return failed() || finished(); }
    static bool canBeCompleted() { return timeIsOver() || (inProgress() && completed()); }
    static bool completesSilently() { return stagesPlayed() <= 0; }

    /// How many fell in that stage of the tower.
    static int GravesValue(int index);
    static int livePlayers() { return GravesValue(stagesPlayed()); }
    /// Each survivor's share of the prize.
    static int reward() { return livePlayers() > 0 ? settings().grandPrize / livePlayers() : 0; }

    /// A stage that is started and never completed is lost at the next start of the game.
    static void StartLavaStage();
    static void CompleteActiveStage(bool success);
    /// The last result has been shown.
    static void RedeemNewStage();
    /// Completes the occurrence and credits the player's share of the prize, to the coins buffer, when the
    /// player reached the top; tells what it paid.
    static EventPrize CompleteAndPay();

private:
    bool canBePlayed() const override;
    void SetUpOccurrence() override;
    void ResumeOccurrence() override;
};

} // namespace quillrun
