/*
 * Keeps count of spent lives and restores them one cooldown after another, writing straight into
 * the record its references point to.
 */
#include "app/Events/Attempts.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventTime.h"
#include "engine/Math/Saturating.h"

namespace quillrun {

int Attempts::SecondsToNext() const {
    return used > 0 ? EventTime::Until(std::int64_t{timestamp} + cooldown) : 0;
}

void Attempts::Spend() {
    // Only the first spent life starts the clock; later ones queue behind it.
    if (used == 0)
        timestamp = QvTimeManager::UnixUtcNow();
    used = SaturatingAdd(used, 1);
}

void Attempts::GiveBack() {
    if (used > 0)
        --used;
}

void Attempts::Restore(GameState eventId) {
    while (used > 0 && SecondsToNext() == 0) {
        --used;
        // Moves on by one cooldown rather than to the present, so waiting time carries over: with
        // 3 lives spent, a cooldown of 100 and 250 seconds gone, two return and the third has 50
        // left.
        timestamp += cooldown;
        DataManager::Instance().RedeemVisitedEvent(eventId);
    }
}

} // namespace quillrun
