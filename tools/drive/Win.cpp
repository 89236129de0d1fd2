/*
 * Replays a stage's stored solution against the live run. Each swipe has a frame at which the game
 * must read it, so the gesture starts a little earlier, depending on the hands, and waits until
 * touches are taken. A hold-up is carried over to the swipes that follow, which keeps the
 * distances between them. The stage counts as won only if the run reports it completed.
 */
#include "tools/drive/Win.h"

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "core/Gameplay/GameplayController.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Screen.h"
#include "tools/solutions/SolutionBook.h"

#include <fmt/format.h>

namespace quillrun {

namespace {

Solution SolutionOf(const GameplayData& run) {
    if (run.gameplay != GameplayType::Story && run.gameplay != GameplayType::Lava)
        throw DriveError(fmt::format("a run of {} has no stored solution", ToString(run.gameplay)));
    const SolutionBook book = SolutionBook::Shipped(run.gameplay == GameplayType::Story ? "story" : "lava");
    // Returned as a copy, because the book it points into ends with this function. Stages are
    // looked up from 1, so stageIndex 0 asks for stage 1.
    if (const Solution* solution = book.Find(run.stageIndex + 1))
        return *solution;
    throw DriveError(fmt::format("stage {} has no stored solution", run.stageIndex + 1));
}

PadButton ButtonFor(Gesture swipe) {
    switch (swipe) {
    case Gesture::SwipeUp: return PadButton::Up;
    case Gesture::SwipeLeft: return PadButton::Left;
    case Gesture::SwipeRight: return PadButton::Right;
    // Takes SwipeDown and also any gesture without a case of its own.
    default: return PadButton::Down;
    }
}

/// The frames from the start of a gesture to the one in which the game reads it.
int LeadOf(Hands hands) {
    return hands == Hands::Touch ? 2 : 1;
}

// Does nothing unless the shield lesson is the present step. It runs before the first swipe, as
// the lesson waits for the shield and not for a swipe.
void PassShieldLesson(Driver& driver, Hands hands) {
    if (DataManager::Instance().tutorialStep() != TutorialStep::UseShield)
        return;
    if (hands == Hands::Touch)
        driver.DoubleTap();
    else
        driver.Press(PadButton::R1);
}

} // namespace

void WinStage(Driver& driver, Hands hands) {
    driver.RunUntil("a run", [] { return GameplayController::Instance() && TakesTouches(); });
    const Ref<GameplayController> run = GameplayController::Instance();
    const Solution solution = SolutionOf(SavesManager::gameplayData());
    const auto over = [&] { return !run || run->stageCompleted() || !run->playerAlive(); };
    PassShieldLesson(driver, hands);

    // Whatever holds up one swipe, as a lesson does, holds up all that follow.
    int delay = 0;
    for (const TimedSwipe& swipe : solution.swipes) {
        // A swipe for frame 100 starts at 98 by touch and at 99 on the pad.
        const int due = swipe.frame - LeadOf(hands);
        driver.RunUntil("the next swipe",
                        [&] { return over() || (driver.runAge() >= due + delay && TakesTouches()); });
        if (over())
            break;
        // If a lesson holds the swipe due at 98 until 118, the delay is 20, and one due at 150
        // then waits for 170. The wait above includes the old delay, so it can grow but not
        // shrink.
        delay = driver.runAge() - due;
        if (hands == Hands::Touch)
            driver.Swipe(DirectionOf(swipe.gesture));
        else
            driver.Press(ButtonFor(swipe.gesture));
    }
    driver.RunUntil("the exit", over);
    // The run may be gone by now, so it is tested before it is asked.
    if (!run || !run->stageCompleted())
        throw DriveError(fmt::format("the hero fell, with the swipes {} frames late", delay));
}

} // namespace quillrun
