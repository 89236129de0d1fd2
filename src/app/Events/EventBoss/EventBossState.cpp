#include "app/Events/EventBoss/EventBossState.h"

#include "app/Events/EventBoss/EventBossSettings.h"
#include "app/Saves/SaveHolds.h"

namespace quillrun {

/// The boss takes no more than its health.
void EventBossState::Hold() {
    HoldAboveZero({&attempts, &attemptsAll});
    damage = std::clamp(damage, 0, std::max(EventBossSettings::Instance().bossHealth, 0));
}

} // namespace quillrun
