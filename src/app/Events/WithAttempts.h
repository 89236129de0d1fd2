#pragma once

#include "app/Events/Attempts.h"

namespace quillrun {

/// Adds lives with a cooldown to an event's manager. Lives belong to one occurrence.
template <class Base, GameState EventId>
class WithAttempts : public Base {
public:
    /// Lives in use. They come back only in UpdateAttempts.
    static int attempts() { return lives().used; }
    static int attemptsMax() { return Base::settings().attemptsMax; }
    static bool hasAttemptsLeft() { return attempts() < attemptsMax(); }
    static int attemptTimestamp() { return lives().timestamp; }
    static void setAttemptTimestamp(int timestamp) { lives().timestamp = timestamp; }
    /// Seconds until the next life is back.
    static int attemptRestoreCooldown() { return lives().SecondsToNext(); }

    static void UpdateAttempts() {
        if (Base::isAvailable())
            lives().Restore(EventId);
    }

    static void ResetAttempts() { lives().used = 0; }

protected:
    static Attempts lives() {
        return {Base::state().attempts, Base::state().attemptTimestamp,
                Base::settings().attemptRestoreCooldown};
    }

    /// A run that was paid for with a video costs none.
    static void SpendAttempt(bool video) {
        if (Base::isAvailable() && !video)
            lives().Spend();
    }
};

} // namespace quillrun
