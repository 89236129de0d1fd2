/*
 * Runs the arrival on the main screen: waiting popups first, then the new score, then the shown
 * tab's own animation. ProcessScreenAfterShow starts the chain, and later stages begin from a
 * callback or once a popup's node is gone. On the map tab it ends with the requested stage or the
 * tutorial hand. A tab press enters the same chain at AnimateContent.
 */
#include "app/UI/Main/ScreenMainController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Main/Arcade/SubScreenArcadeController.h"
#include "app/UI/Main/Header/BlockLevelController.h"
#include "app/UI/Main/Header/ButtonPiggyBank.h"
#include "app/UI/Main/Map/SubScreenMapController.h"
#include "app/UI/Shell/GameStateController.h"

namespace quillrun {
namespace {

constexpr std::string_view OnEntry = "main_screen_enter";
constexpr std::string_view OnAutostart = "autostart_stage";

using EntryStep = Ref<Node> (*)(GameStateController&);

/// Each opens its popup if one is due.
constexpr EntryStep EntrySteps[] = {
    [](GameStateController& shell) {
        return DataManager::Instance().hasBoosterPackToOpen() ? shell.OpenBoosterPack(OnEntry) : nullptr;
    },
    [](GameStateController& shell) { return shell.ProcessDeeplink(); },
    [](GameStateController& shell) { return shell.ShowWhatsNew(OnEntry); },
    [](GameStateController& shell) { return shell.ShowDailyReward(OnEntry); },
    [](GameStateController& shell) { return shell.ShowPopupMaskSanta(); },
    [](GameStateController& shell) { return shell.CheckEventWordWinPopup(); },
};

} // namespace

void ScreenMainController::ProcessScreenAfterShow(const std::string& openReason) {
    GameScreen::ProcessScreenAfterShow(openReason);
    // Until the tutorial is complete the entry popups are skipped and the arrival goes straight to
    // the score.
    if (DataManager::Instance().tutorialComplete())
        Run(ShowEntryPopups());
    else
        AnimateNewScore();
}

Routine ScreenMainController::ShowEntryPopups() {
    GameStateController& shell = GameStateController::Instance();
    // A popup holds the touches itself while it moves, and leaves them to the player while it is up.
    while (shell.hasScreenOverlay()) {
        _arrivalTouches.Release();
        co_await NextFrame();
    }
    // The array's order is the order of showing. A step is called after the popup before it has
    // gone, so its check sees what that popup changed.
    for (const EntryStep step : EntrySteps) {
        const Ref<Node> popup = step(shell);
        if (popup)
            _arrivalTouches.Release();
        co_await WhileExists(popup);
        // A link may lead to another screen, whose change would destroy the later popups unseen.
        if (shell.gameState() != GameState::MainMenu)
            co_return;
    }
    // The popups may have given the touches back, so the lock is taken anew before the animations.
    _arrivalTouches = shell.LockTouches();
    if (_arcade)
        _arcade->UpdateProgressAnimated(true);
    AnimateNewScore();
}

void ScreenMainController::AnimateNewScore() {
    _view.userLevel->AnimateNewScore([this] { ShowEventsAndAnimateContent(); });
    // The count holds the touches while it runs, and the tab's animation after it.
    _arrivalTouches.Release();
}

void ScreenMainController::ShowEventsAndAnimateContent() {
    const DataManager& data = DataManager::Instance();
    if (data.tutorialComplete()) {
        UpdateEvents();
        // Initialize showed piggyCoinsPrev while this flag was set, so the button still has to
        // move on to the current count.
        if (data.animatePiggyBank())
            _view.btnPiggyBank->AnimateProgress(data.piggyCoins());
    }
    AnimateContent();
}

void ScreenMainController::AnimateContent() {
    if (_arcade)
        return _arcade->AnimateContent();
    // The arcade's chain ends above. The map goes on to the stage request when its animation calls
    // back, and the other tabs do neither.
    if (_map)
        _map->AnimateContent([this] { ProcessNewStageAction(); });
}

void ScreenMainController::ProcessNewStageAction() {
    DataManager& data = DataManager::Instance();
    // Reading the request also clears it, so a later visit to the map doesn't open the stage
    // again.
    if (!std::exchange(data.startActiveStage, false)) {
        OfferTutorialHand();
    } else if (data.UpdateEnergyCount() <= 0) {
        GameStateController::Instance().ShowEnergyRefill(OnAutostart);
    } else {
        Run(ShowStageInfo());
    }
}

Routine ScreenMainController::ShowStageInfo() {
    const Ref<Node> popup = GameStateController::Instance().ShowStageInfo(OnAutostart);
    co_await WhileExists(popup);
    // The popup may have led away from the main menu, and the hand belongs to the map there.
    if (GameStateController::Instance().gameState() == GameState::MainMenu)
        OfferTutorialHand();
}

void ScreenMainController::OfferTutorialHand() const {
    const DataManager& data = DataManager::Instance();
    if (_map && data.tutorialComplete() && !data.stagePressed())
        _map->ShowTutorialHand();
}

} // namespace quillrun
