#pragma once

#include "app/Data/GameState.h"

namespace quillrun {

/// The rules of lives that come back one at a time, applied to the two fields of an event's record.
struct Attempts {
    /// Lives spent and not yet restored.
    int& used;
    /// When the cooldown of the oldest spent life began.
    int& timestamp;
    /// Seconds.
    int cooldown;

    int SecondsToNext() const;
    void Spend();
    /// Returns a life without touching the cooldown of the others.
    void GiveBack();
    /// Returns the lives that are due, which lets the event's badge light again.
    void Restore(GameState eventId);
};

} // namespace quillrun
