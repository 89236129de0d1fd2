/*
 * Lets the player change settings over a paused run, remembers which way out was taken, and
 * reports it once the popup has hidden. The switches write straight to DataManager and are then
 * redrawn from it, so they show what is stored. Exit and replay store their result before closing,
 * because the advert placement after hiding and the callback both depend on it.
 */
#include "app/UI/Hud/PauseController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ToggleButton.h"
#include "app/UI/Shell/GameStateController.h"
#include "helpers/Feedbacks/HapticController.h"

namespace quillrun {

namespace {

/// The advert placement of this moment of a pause, in the present mode.
std::string PlacementAt(const std::string& moment) {
    // Only the listed modes have placements of their own: "Exit" in Arcade gives
    // "PauseArcadeExit", while the rest share "Default" whatever the moment.
    switch (GameStateController::Instance().gameState()) {
    case GameState::Story: return "PauseStage" + moment;
    case GameState::Arcade: return "PauseArcade" + moment;
    case GameState::Color: return "ColorQuestPause" + moment;
    default: return "Default";
    }
}

} // namespace

std::string PauseController::result() const {
    // Indexed by the enum's value, so the order here must match that of PauseResult.
    constexpr std::array Names{"resume", "restart", "exit"};
    return Names[static_cast<std::size_t>(_closeResult)];
}

std::string PauseController::interstitialBeforeShow() const {
    return PlacementAt("Open");
}

std::string PauseController::interstitialAfterHide() const {
    // A restart has one placement for all modes, so it is answered before the mode is looked at.
    if (_closeResult == Result::Restart)
        return "InGameRestart";
    return PlacementAt(_closeResult == Result::Exit ? "Exit" : "Resume");
}

void PauseController::WhenCreated() {
    _view.music->OnClick(*this, &PauseController::BtnMusicPressed);
    _view.sound->OnClick(*this, &PauseController::BtnSoundPressed);
    _view.haptic->OnClick(*this, &PauseController::BtnHapticPressed);
    _view.doubleTap->OnClick(*this, &PauseController::BtnDoubleTapPressed);
    _view.exit->OnClick(*this, &PauseController::BtnExitPressed);
    _view.replay->OnClick(*this, &PauseController::BtnReplayPressed);
    _view.resume->OnClick(*this, &PauseController::BtnClosePressed);
}

void PauseController::PrepareToShow() {
    DefaultPopupController::PrepareToShow();
    const GameStateController& shell = GameStateController::Instance();
    UpdateSwitches();
    _view.haptic->node().SetActive(HapticController::Instance().isAvailable());
    // Stages count from zero, so stage 0 is shown as 1. Other modes keep the header text set by
    // the template.
    if (shell.gameState() == GameState::Story)
        _view.header->SetLocalizableKeyAndParams("str.stageValue",
                                                 DataManager::Instance().activeStoryStage() + 1);
    _view.replay->node().SetActive(shell.isBtnReplayEnabledPausePopup());
}

void PauseController::AfterHideAction() {
    DefaultPopupController::AfterHideAction();
    // Holds Resume unless CloseWith changed it, so closing in any other way reports a resume.
    _closeAction(_closeResult);
}

void PauseController::BtnMusicPressed() {
    DataManager& data = DataManager::Instance();
    data.setMuteMusic(!data.muteMusic());
    UpdateSwitches();
}

void PauseController::BtnSoundPressed() {
    DataManager& data = DataManager::Instance();
    data.setMuteSound(!data.muteSound());
    UpdateSwitches();
}

void PauseController::BtnHapticPressed() {
    DataManager& data = DataManager::Instance();
    data.setMuteHaptic(!data.muteHaptic());
    UpdateSwitches();
    HapticController::Instance().Play(HapticPattern::Success);
}

void PauseController::BtnDoubleTapPressed() {
    DataManager& data = DataManager::Instance();
    data.setDoubleTapEnabled(!data.doubleTapEnabled());
    UpdateSwitches();
}

void PauseController::CloseWith(Result result) {
    // A press on a popup already closed must not replace the result: after a restart, a late press
    // on exit still reports the restart.
    if (closed())
        return;
    _closeResult = result;
    Close();
}

void PauseController::UpdateSwitches() const {
    const DataManager& data = DataManager::Instance();
    // The first three settings are stored as mutes and so are inverted here; double tap is stored
    // as enabled and is not.
    _view.music->setOn(!data.muteMusic());
    _view.sound->setOn(!data.muteSound());
    _view.haptic->setOn(!data.muteHaptic());
    _view.doubleTap->setOn(data.doubleTapEnabled());
}

} // namespace quillrun
