/*
 * Moves the shell from one state to the next and does its work of each frame. ChangeGameState
 * records the new state at once, and RunTransition decides when UpdateActiveScreen may swap the
 * screens: in the same call, or once an overlay has covered the old one. The swap reads the target
 * from the state field, so the field must be set before a transition begins. Music is faded out
 * before the swap and in after it, and it carries on untouched between two states that are not
 * runs.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/CheatMenu/Screenshoter.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Kit/ScreenOverlayController.h"
#include "app/UI/Shell/AppShellAdapter.h"
#include "app/UI/Shell/Game.h"
#include "app/UI/Shell/SplashScreenController.h"
#include "helpers/Feedbacks/MusicController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Gamepad/GamepadInput.h"

namespace quillrun {
namespace {

constexpr float MusicFadeOutSeconds = 0.3f;
constexpr float MusicFadeInSeconds = 2;

} // namespace

// A second controller removes itself before it takes the instance or adds the adapter, so the
// first stays in charge.
void GameStateController::WhenCreated() {
    if (*_instance) {
        setEnabled(false);
        RemoveComponent();
        return;
    }
    *_instance = this;
    node().Add<AppShellAdapter>();
    // The developers' picture taker, which starts only in a game frozen for it.
    if (GameOptions::current().cheatMenu)
        node().AddChild("Screenshoter").Add<Screenshoter>(1);
}

void GameStateController::WhenEnabled() {
    Listen(DataManager::OnDeepLinkActivated, &GameStateController::ProcessDeepLinkWhenGameIsActive);
    Listen(SplashScreenController::OnFinished, &GameStateController::ChangeGameStateToLogo);
    Listen(GamepadInput::OnStateChanged, [this] { UpdateActiveButton(); });
    Listen(SavesManager::OnSavesConflictDetected, &GameStateController::OnSavesConflictDetected);
}

void GameStateController::WhenStarted() {
    if (_splashScreen)
        _splashScreen->SetActive(true);
    CreateResourcesAnimation();
}

void GameStateController::EveryFrame() {
    CountDownTouchBlocks(Time::delta());

    // Pausing a run stops every tween, but a transition that stood still would swallow all touches.
    std::erase(_transitionOverlays, nullptr);
    for (const auto& overlay : _transitionOverlays)
        overlay->Resume();

    ProcessInput();
    if (GameOptions::current().cheatMenu)
        ProcessDebugInput();
}

// The instance is tested first because Instance() throws without one; the answer is then false.
bool GameStateController::gameplayActive() {
    return *_instance && IsRunState(Instance()._gameState);
}

// The list is purged once a frame, so an overlay destroyed since then still has an empty entry
// here, which must not count.
bool GameStateController::inTransition() const {
    return std::ranges::any_of(_transitionOverlays, [](const auto& overlay) { return overlay != nullptr; });
}

void GameStateController::ChangeGameState(GameState state, ChangeScreenAnimation animationType,
                                          Reason reason) {
    FadeMusicOutBefore(state);
    DestroyPopups();
    // An unanswered conflict has just lost its popup, and nothing is uploaded until it is answered.
    OnSavesConflictDetected();
    // Asking for the menu from the menu closes its popups but keeps the screen. A run passes, and
    // is built anew.
    if (state == _gameState && !IsRunState(state))
        return;
    _prevGameState = std::exchange(_gameState, state);
    // The reason is only a view, and the transition's callbacks may outlive its text, so they get
    // a copy.
    RunTransition(animationType, std::string(reason));
}

void GameStateController::FadeMusicOutBefore(GameState state) const {
    if (!IsRunState(state) && !IsRunState(_gameState))
        return;
    MusicController& music = MusicController::Instance();
    // Reached only when a run is entered from outside one. FadeMusicIn hands this position back to
    // the menu's track after the run.
    if (!IsRunState(_gameState))
        DataManager::Instance().gameOverMusicTime = music.musicPlaybackShift();
    music.FadeMusicOut(MusicFadeOutSeconds);
}

void GameStateController::RunTransition(ChangeScreenAnimation animationType, const std::string& reason) {
    // The screen is looked up when this runs, after the swap, so the hook reaches the new screen
    // and not the one being left.
    const Action afterShow = [this, reason] {
        if (_activeScreen)
            _activeScreen->ProcessScreenAfterShow(reason);
    };
    if (animationType == ChangeScreenAnimation::None) {
        UpdateActiveScreen();
        afterShow();
        return;
    }

    const Ref overlay = CreateTransitionOverlay();
    const bool fadesOut = animationType != ChangeScreenAnimation::FadeIn;
    const Action swap = [this, overlay, fadesOut, afterShow] {
        UpdateActiveScreen();
        overlay->FadeOutAndDestroy(fadesOut, afterShow);
    };
    // FadeOut has nothing to wait for and swaps within this call, so the caller's screen is
    // already destroyed when it returns.
    if (animationType == ChangeScreenAnimation::FadeOut)
        swap();
    else
        overlay->FadeIn(true, swap);
}

// For the return state, take MainMenu to Arcade: it becomes MainMenu. A replay has Arcade as its
// previous state too, so MainMenu is kept, and back in the menu it is reset to Undefined.
void GameStateController::UpdateActiveScreen() {
    if (const Ref<GameScreen> screen = _activeScreen) {
        // The close hook needs the old screen intact, and the old screen has to be gone before the
        // next is created.
        screen->ProcessScreenBeforeClose();
        screen->node().DestroyNow();
    }
    DestroySubScreen();
    SoundController::Instance().StopAllSounds();
    ResetMainCameraTransform();
    if (_gameState == GameState::Undefined) {
        MusicController::Instance().StopMusic();
        return;
    }
    if (_gameState == GameState::MainMenu && DataManager::Instance().tutorialComplete())
        ProcessEvents();

    _activeScreen = CreateScreen(_gameState);
    // The intro brings up its own music and focus, in its own time.
    if (_gameState == GameState::Logo)
        return;
    if (_activeScreen)
        _activeScreen->Initialize();
    UpdateActiveButton();
    FadeMusicIn();

    // A run that is played again still leads back to where the first was entered from.
    if (!IsRunState(_gameState))
        _returnGameState = GameState::Undefined;
    else if (!IsRunState(_prevGameState))
        _returnGameState = _prevGameState;
}

// Arcade and Boss are runs for which no track is started here.
void GameStateController::FadeMusicIn() const {
    MusicController& music = MusicController::Instance();
    if (!IsRunState(_gameState))
        music.FadeAudioClipIn(AudioClip::Named("music/menu"), MusicFadeInSeconds,
                              DataManager::Instance().gameOverMusicTime);
    else if (_gameState != GameState::Arcade && _gameState != GameState::Boss)
        music.FadeAudioClipIn(AudioClip::Named("music/run"), MusicFadeInSeconds);
}

} // namespace quillrun
