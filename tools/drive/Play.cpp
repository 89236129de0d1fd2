/*
 * Waits for a run that takes touches, then lets the Pathfinder watch it and turns each gesture it
 * chooses into a swipe, until the time is up or the run is over.
 */
#include "tools/drive/Play.h"

#include "core/Gameplay/GameplayController.h"
#include "engine/Time/Time.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Screen.h"
#include "tools/harness/Pathfinder.h"

#include <cmath>

namespace quillrun {

void PlayRun(Driver& driver, double seconds) {
    driver.RunUntil("a run", [] { return GameplayController::Instance() && TakesTouches(); });
    const Ref<GameplayController> run = GameplayController::Instance();
    // The null test stands first, so that the other two are not asked through an empty Ref.
    const auto over = [&] { return !run || run->stageCompleted() || !run->playerAlive(); };
    Pathfinder player;
    for (const std::int64_t end = Time::frame() + std::llround(seconds * Driver::FramesPerSecond);
         Time::frame() < end && !over();) {
        // Watches even in the rounds where touches are refused, so that the player also sees what
        // happens then.
        player.Watch();
        if (!TakesTouches()) {
            driver.RunFrames();
            continue;
        }
        if (const Gesture swipe = player.Choose(*run); swipe != Gesture::None) {
            driver.Swipe(DirectionOf(swipe));
            continue;
        }
        driver.RunFrames();
    }
}

} // namespace quillrun
