#pragma once

#include "app/Events/EventBoss/EventBossSettings.h"
#include "app/Events/EventBoss/EventBossState.h"
#include "app/Events/EventManager.h"
#include "app/Events/EventPrize.h"
#include "app/Events/WithAttempts.h"
#include "core/Constants/Tags.h"

namespace quillrun {

/// The boss clash: one boss an occurrence, whose wounds last from try to try.
class EventBoss final
    : public WithAttempts<EventManager<EventBoss, EventBossState, EventBossSettings>, GameState::EventBoss> {
public:
    static inline const ClassSignal<> OnHealthChanged;

    static int attemptsAll() { return state().attemptsAll; }
    static int damage() { return state().damage; }
    /// What is left of the boss, from 1 to 0.
    static float healthValue();
    /// This occurrence's boss, and once it is completed the next one's.
    static int bossIndex();

    static bool finished() { return damage() >= settings().bossHealth; }
    static bool canBeCompleted() { return timeIsOver() || (inProgress() && finished()); }
    static bool completesSilently() { return damage() <= 0; }
    static bool isHighlighted() { return canBeCompleted() || (inProgress() && hasAttemptsLeft()); }

    static void StartGame(bool video);
    /// Completes the occurrence and tells what it paid: an epic chest when the boss was beaten, which may
    /// hold a prize mask. The chest's wheel pays as it stops. A boss that was hurt counts towards the
    /// achievement, beaten or not.
    static EventPrize CompleteAndPay();
    /// Counts only while the occurrence is in progress.
    static void IncrementDamage(int value);
    /// The pick-up of a run that this event counts, and the hand-over of one from the HUD.
    static constexpr std::string_view PickupTag = Tags::Bomb;
    static void CollectPickup(int /*count*/) { IncrementDamage(1); }
};

} // namespace quillrun
