/*
 * Walks through the game in named steps: the intro, the way in, each tab, the packs, the events
 * and a story run. Take wraps each step, checks the log and the balances after it, and puts the
 * step's name before any DriveError. The steps depend on their order, because each one ends on the
 * screen from which the next sets out.
 */
#include "tools/drive/Sitting.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventRegistry.h"
#include "app/UI/Shell/GameStateController.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Enter.h"
#include "tools/drive/Ledger.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr const char* Tabs[] = {"TabPowerups", "TabMasks", "TabArcade", "TabEvents", "TabMap"};
/// Long enough for a screen's entry and its first animations.
constexpr double LookSeconds = 1.5;

void Check(Driver& driver) {
    driver.errors().CheckLogged();
    if (const std::optional<std::string> debt = FindDebt())
        throw DriveError(*debt);
}

/// Each step names itself in what it throws.
template <class Step>
void Take(Driver& driver, std::string_view name, Step step) {
    try {
        step();
        // Inside the try, so that a debt or a logged error is also blamed on the step that caused
        // it, as in "TabMap: ...".
        Check(driver);
    } catch (const DriveError& error) {
        throw DriveError(fmt::format("{}: {}", name, error.what()));
    }
}

} // namespace

void PlaySitting(Driver& driver) {
    Take(driver, "the intro", [&] { RunCommand(driver, "until button TapToPlay"); });
    // Taken after the first step, which has run the game as far as the intro, so that the shell is
    // there to refer to.
    GameStateController& shell = GameStateController::Instance();
    if (!DataManager::Instance().tutorialComplete()) {
        Take(driver, "the tutorial", [&] {
            RunCommand(driver, "tap TapToPlay");
            driver.RunSeconds(2 * LookSeconds);
        });
        // The visit ends here, since the steps below need the main screen, and this save still has
        // the tutorial before it.
        return;
    }
    Take(driver, "the way in", [&] { RunCommand(driver, "enter"); });
    for (const char* tab : Tabs) {
        Take(driver, tab, [&] {
            RunCommand(driver, fmt::format("tap {}", tab));
            driver.RunSeconds(LookSeconds);
            // The next tab can be tapped only from the main screen, so whatever this one opened is
            // left first.
            ReachIdleMainScreen(driver);
        });
    }
    Take(driver, "the packs", [&] {
        shell.OpenBoosterPack("sitting");
        driver.RunSeconds(LookSeconds);
        ReachIdleMainScreen(driver);
    });
    EventRegistry::ForEach([&](const auto& event) {
        if (event.screen == GameState::Undefined)
            return;
        Take(driver, ToString(event.screen), [&] {
            shell.ShowEvent(event.screen);
            driver.RunSeconds(LookSeconds);
            ReachMap(driver);
        });
    });
    Take(driver, "a story run", [&] {
        shell.ChangeGameState(GameState::Story);
        // Three seconds, twice the usual look, as a run has to load and start before it is left.
        driver.RunSeconds(2 * LookSeconds);
        ReachMap(driver);
    });
}

} // namespace quillrun
