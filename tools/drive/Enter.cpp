#include "tools/drive/Enter.h"

#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Main/Map/SubScreenMapController.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Scene/Scene.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Screen.h"

#include <fmt/ranges.h>

namespace quillrun {
namespace {

constexpr double LookSeconds = 0.5;
/// So many looks in a row without a popup mean that the queue of entry popups has run dry.
constexpr int IdleLooks = 4;
constexpr int MostLooks = 120;

bool IsIdle() {
    const GameStateController& shell = GameStateController::Instance();
    return TakesTouches() && shell.gameState() == GameState::MainMenu && !shell.hasScreenOverlay();
}

/// With the back button, or else with the button that a gamepad would press. A queue of packs is skipped, as
/// a player would skip a long one.
void Leave(Driver& driver) {
    const GameStateController& shell = GameStateController::Instance();
    const Node* popup = shell.topPopup();
    if (const auto skip = FindButton("Skip"); skip && TakesTouches())
        return driver.Tap(*skip);
    driver.Press(Key::Escape);
    if (TakesTouches() && !IsIdle() && shell.topPopup() == popup && shell.activeButton()) {
        if (const auto point = shell.activeButton()->node().Get<Button>()->FindTouchPoint())
            driver.Tap(*point);
    }
}

bool InRun() {
    return IsRunState(GameStateController::Instance().gameState());
}

} // namespace

void ReachIdleMainScreen(Driver& driver) {
    for (int look = 0, idle = 0; idle < IdleLooks; ++look) {
        if (look == MostLooks)
            throw DriveError(fmt::format("the main screen never came to rest; popups: {}",
                                         fmt::join(PopupClasses(), ", ")));
        driver.RunSeconds(LookSeconds);
        idle = IsIdle() ? idle + 1 : 0;
        if (idle == 0 && TakesTouches())
            Leave(driver);
    }
}

void ReachMap(Driver& driver) {
    for (int look = 0; InRun(); ++look) {
        if (look == MostLooks)
            throw DriveError(
                fmt::format("the run was never left; popups: {}", fmt::join(PopupClasses(), ", ")));
        driver.RunSeconds(LookSeconds);
        if (!TakesTouches())
            continue;
        // The back button pauses a live run, and the pause popup and the question after it both have an Exit.
        const std::vector<std::string> popups = PopupClasses();
        if (popups.empty())
            driver.Press(Key::Escape);
        else if (popups.back() == "PauseController" || popups.back() == "ConfirmExitController")
            RunCommand(driver, "tap Exit");
        else
            Leave(driver);
    }
    ReachIdleMainScreen(driver);
    if (!Scene::Find<SubScreenMapController>()) {
        RunCommand(driver, "until button TabMap");
        RunCommand(driver, "tap TabMap");
        driver.RunUntil("the map", [] { return TakesTouches() && Scene::Find<SubScreenMapController>(); });
    }
}

} // namespace quillrun
