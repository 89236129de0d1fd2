/*
 * Carries a run from pause, win or death to what follows: a resume, a restart, a revive or a menu.
 * Popups are opened through the shell, and their results come back to the ProcessPopup methods,
 * wrapped in WhileAlive. A death or win first turns touches off, and the popup that follows
 * releases the shell's lock while swipes stay off. The run's GameplayResult is booked with the
 * data manager before the screen changes.
 */
#include "app/UI/Hud/GameHudController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Hud/ResumeCountdown.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Constants/Tags.h"
#include "core/Gameplay/GameplayController.h"
#include "engine/Text/Utf8.h"
#include "helpers/Feedbacks/SoundController.h"

#include <fmt/format.h>

namespace quillrun {

namespace {

/// Seconds for which the end of a run is left to play out.
constexpr float DefeatDelay = 1.2f;
constexpr float ExitReachedDelay = 1;
constexpr float PuzzleSolvedDelay = 0.6f;
constexpr float BossFallDelay = 2.3f;

GameStateController& Shell() {
    return GameStateController::Instance();
}

// Spikes, popped spikes and lava each have a season mission; another killer counts for none.
void CountDeath(std::string_view killerTag) {
    using enum EventSeason::MissionId;
    if (killerTag == Tags::Spikes)
        EventSeason::IncrementMissionValue(DieOnSpikes, 1);
    else if (killerTag == Tags::PoppedSpikes)
        EventSeason::IncrementMissionValue(DieOnHiddenSpikes, 1);
    else if (killerTag == Tags::Lava)
        EventSeason::IncrementMissionValue(DieInLava, 1);
}

GameState MenuAfter(GameState run) {
    switch (run) {
    case GameState::Color: return GameState::EventColor;
    case GameState::Snake: return GameState::EventSnake;
    case GameState::Gems: return GameState::EventGems;
    case GameState::Boss: return GameState::EventBoss;
    case GameState::Lava: return GameState::EventLava;
    // Story and Arcade land here, as does a state with no menu of its own above.
    default: return GameState::MainMenu;
    }
}

} // namespace

void GameHudController::ShowPopupPause(std::string_view reason) {
    if (!DataManager::Instance().tutorialComplete() || !_gameController)
        return;
    // The hero of a won run may still stand there, but the run is credited and must not be finished twice.
    if (_gameController->gamePaused() || !_gameController->playerAlive() || _gameController->stageCompleted())
        return;
    _view.countdown->StopPauseTimer();
    _gameController->SetPause(true);
    SoundController::Instance().PauseAllSounds();
    Shell().ShowPopupPause(reason, WhileAlive(&GameHudController::ProcessPopupPause));
    _shellTouches.Release();
}

void GameHudController::ProcessPopupPause(PauseResult result) {
    // The run stays paused through the countdown, and UnpauseGame ends the pause.
    if (result == PauseResult::Resume)
        ShowTimerAndResumeGame();
    else if (result == PauseResult::Restart)
        RestartGame();
    else if (_state == GameState::Story || _state == GameState::Arcade)
        ExitGame();
    else {
        // The run is still paused while this asks, so refusing goes through the same countdown as
        // Resume.
        Shell().ShowConfirmExit(Reason("exit"), WhileAlive(&GameHudController::ProcessPopupConfirmExit));
        _shellTouches.Release();
    }
}

void GameHudController::ProcessPopupConfirmExit(ConfirmExitResult result) {
    if (result == ConfirmExitResult::Exit)
        ExitGame();
    else
        ShowTimerAndResumeGame();
}

void GameHudController::ShowTimerAndResumeGame() {
    _view.countdown->Play([this] { UnpauseGame(); });
}

void GameHudController::UnpauseGame() const {
    _gameController->SetPause(false);
    SoundController::Instance().ResumeAllSounds();
}

void GameHudController::ExitGame() {
    DataManager::Instance().ProcessGameFinish(GameplayResult::Exit);
    Leave("exit");
}

void GameHudController::RestartGame() {
    DataManager::Instance().ProcessGameFinish(GameplayResult::Restart);
    HideContent();
    Shell().RestartGameState(ChangeScreenAnimation::FadeIn);
}

void GameHudController::ProcessStageCompleted() {
    SetTouchesEnabled(false);
    // Booked at once and not after the delay, so the win counts even if the screen is left while
    // the run plays out.
    DataManager::Instance().ProcessGameFinish(GameplayResult::Win);
    const auto complete = [this] { Leave("complete"); };
    switch (_state) {
    case GameState::Story: After(ExitReachedDelay, [this] { ShowStoryStageResults(); }); break;
    case GameState::Color:
        After(PuzzleSolvedDelay, [this] {
            Shell().ShowEventColorWinPopup();
            _shellTouches.Release();
        });
        break;
    case GameState::Gems: After(PuzzleSolvedDelay, complete); break;
    case GameState::Boss: After(BossFallDelay, complete); break;
    case GameState::Lava: After(ExitReachedDelay, complete); break;
    // Other states book the win but open nothing and don't leave from here.
    default: break;
    }
}

void GameHudController::ShowStoryStageResults() {
    Shell().ShowStageResults(WhileAlive(&GameHudController::ProcessPopupStageResults));
    _shellTouches.Release();
}

void GameHudController::ProcessPopupStageResults(StageResultsResult result) {
    Leave(result == StageResultsResult::Replay ? "replay" : "complete");
}

void GameHudController::ProcessPlayerDefeat(std::string_view killerTag) {
    DataManager& data = DataManager::Instance();
    SetTouchesEnabled(false);
    SavesManager::gameplayData().killer = killerTag;
    // Counted before the revive question, so a death that is revived counts as well.
    CountDeath(killerTag);
    // With a revive left the result stays open: RejectRevive books a loss, RestartGame a restart,
    // and AcceptRevive books none, so the run isn't finished twice.
    if (data.RevivesRest(_state) > 0) {
        After(DefeatDelay, [this] { ShowSaveDialog(); });
        return;
    }
    data.ProcessGameFinish(GameplayResult::Lose);
    After(DefeatDelay, [this] { _state == GameState::Story ? ShowStoryStageDefeat() : ShowGameOver(); });
}

void GameHudController::ShowSaveDialog() {
    Shell().ShowSaveGame(Reason("player_dead"), WhileAlive(&GameHudController::ProcessPopupSaveGame));
    _shellTouches.Release();
}

void GameHudController::ProcessPopupSaveGame(SaveGameResult result, ReviveType reviveType) {
    switch (result) {
    case SaveGameResult::Close: return RejectRevive();
    case SaveGameResult::Save: return AcceptRevive(reviveType);
    case SaveGameResult::Replay: return RestartGame();
    }
}

void GameHudController::AcceptRevive(ReviveType reviveType) const {
    DataManager::Instance().ProcessPlayerRevive(reviveType);
    // Touches are still off here; the HUD's ProcessPlayerRevive turns them on again.
    _gameController->ResurrectPlayer();
}

// Story gets its defeat popup at once, since the delay has already passed before the dialog. Other
// states leave without the game over popup, which is kept for deaths with no revive left.
void GameHudController::RejectRevive() {
    DataManager::Instance().ProcessGameFinish(GameplayResult::Lose);
    if (_state == GameState::Story)
        ShowStoryStageDefeat();
    else
        Leave("revive_reject");
}

void GameHudController::ShowStoryStageDefeat() {
    Shell().ShowStageDefeat(Reason("player_dead"), WhileAlive(&GameHudController::ProcessPopupStageDefeat));
    _shellTouches.Release();
}

void GameHudController::ShowGameOver() {
    Shell().ShowGameOver(Reason("player_dead"), WhileAlive(&GameHudController::ProcessPopupGameOver));
    _shellTouches.Release();
}

std::string GameHudController::Reason(std::string_view what) const {
    // For a state that ToString names "Boss", "exit" becomes "exit_boss".
    return fmt::format("{}_{}", what, ToLowerCase(ToString(_state)));
}

// Takes the reason by value, because the coroutine outlives the call and a view could dangle by
// the next frame. The wait also keeps the state change out of the caller's own stack.
Routine GameHudController::CompleteGame(std::string reason) {
    co_await NextFrame();
    // Other menus get an empty reason.
    const bool handsReasonOn = _state == GameState::Arcade || _state == GameState::Color;
    Shell().ChangeGameState(MenuAfter(_state), handsReasonOn ? reason : std::string());
}

} // namespace quillrun
