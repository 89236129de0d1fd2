#pragma once

#include "app/Data/GameState.h"
#include "app/UI/Hud/GestureReader.h"
#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Popups/PopupResults.h"
#include "app/UI/Shell/IRunHud.h"
#include "app/UI/Shell/TouchLock.h"
#include "core/Interfaces/IGameplayEventsHandler.h"

namespace quillrun {

class ButtonExt;
class HudGates;
class GameplayController;
class HudBlockLetters;
class HudPowerups;
class HudScore;
class Image;
class ResumeCountdown;
class ScreenMaskController;
class SlidingBlock;
class TutorialGameplayController;
enum class ReviveType;

/// The screen of every run, and the run's host. It starts the mode of the present state, feeds it time and
/// gestures, books what it reports, and leads through the popups from its pause or its end back to a menu.
class GameHudController final : public GameScreen, public IGameplayEventsHandler, public IRunHud {
public:
    struct View {
        Ref<SlidingBlock> header;
        Ref<SlidingBlock> footer;
        Ref<Node> blockCoins;
        /// The counters of the events whose pick-ups story and arcade runs hold, with when each shows.
        std::vector<std::pair<Ref<Node>, bool (*)()>> eventCounters;
        Ref<Node> blockSnakeFood;
        Ref<Node> blockStars;
        Ref<Node> blockBossHealth;
        std::array<Ref<Image>, 3> imagesStars;
        Ref<HudScore> blockScore;
        Ref<HudPowerups> blockPowerups;
        Ref<HudBlockLetters> blockLetters;
        Ref<ButtonExt> btnPause;
        Ref<ButtonExt> btnShield;
        /// Where the shield button lies while the tutorial has not lifted it.
        Ref<Node> shieldSlot;
        Ref<TutorialGameplayController> tutorial;
        Ref<ScreenMaskController> screenMask;
        Ref<HudGates> gates;
        Ref<ResumeCountdown> countdown;
    };

    explicit GameHudController(View view) : _view(view) {}

    void Initialize() override;
    void ProcessScreenBeforeClose() override;
    /// Does nothing in the tutorial, or while the run is paused or over.
    void ShowPopupPause(std::string_view reason) override;
    void BtnPausePressed() override { ShowPopupPause("btn_pause_pressed"); }

    /// Whether gestures reach the run.
    bool touchesEnabled() const { return _touchesEnabled; }

private:
    // The start and the ticking (GameHudController.cpp).
    void WhenCreated() override;
    void WhenEnabled() override;
    void EveryFrame() override;
    void EveryStep() override;
    void StartNewGame();
    void CountStart() const;
    void CreateGameplay();
    void ResetBlocks();
    void ShowGates();
    void ShowContent();
    void HideContent();
    /// Off, touches are not read, but a finger that is being followed stays followed: a drag held through a
    /// pause of the tutorial goes on where it was.
    void SetTouchesEnabled(bool value);
    bool shieldEnabled() const;

    // Gestures, the shield and the tutorial (GameHudController.Input.cpp).
    void ReadTouches();
    Gesture ReadGamepad();
    void ProcessSwipe(Gesture gesture);
    void BtnShieldPressed() { TryToActivateShield("btn_shield_pressed"); }
    void TryToActivateShield(std::string_view activateType);
    void UpdateShieldButton() const;
    void ProcessTutorial();
    void ProcessTutorialGesture(Gesture gesture);
    void DoNextTutorStep();
    void ShowSnakeTutorial(bool show) const;
    void ResetSwipe() override { _gestures.Reset(); }

    // What the run reports (GameHudController.Reports.cpp).
    void IncrementScore(int value, int bonus) override;
    void UpdateDistance(int value) override;
    void ProcessPowerupActivation(PowerupType powerup, std::string_view activateType) override;
    void ProcessPowerupDeactivation(PowerupType powerup, std::string_view deactivatorTag) override;
    void ProcessCompleteFlights() override;
    void ProcessCompleteBonusZone(BonusZoneType type) override;
    void ProcessObjectCollected(std::string_view objectTag, int count) override;
    void ProcessLetterCollected(char16_t letter, Vec2 positionRef) override;
    void ProcessObjectDestroyed(std::string_view objectTag) override;
    void ProcessObjectTouched(std::string_view objectTag) override;
    void ProcessGameStart() override;
    void ProcessPlayerRevive() override;
    void ProcessArcadeZoneChanged() override;
    void UpdateStars() const;

    // The pause and the ways out (GameHudController.Flow.cpp).
    void ProcessPopupPause(PauseResult result);
    void ProcessPopupConfirmExit(ConfirmExitResult result);
    void ShowTimerAndResumeGame();
    void UnpauseGame() const;
    void ExitGame();
    void RestartGame();
    void ProcessStageCompleted() override;
    void ShowStoryStageResults();
    void ProcessPopupStageResults(StageResultsResult result);
    void ProcessPlayerDefeat(std::string_view killerTag) override;
    void ShowSaveDialog();
    void ProcessPopupSaveGame(SaveGameResult result, ReviveType reviveType);
    void AcceptRevive(ReviveType reviveType) const;
    void RejectRevive();
    void ShowStoryStageDefeat();
    void ProcessPopupStageDefeat(StageDefeatResult) { Leave("game_over"); }
    void ShowGameOver();
    void ProcessPopupGameOver() { Leave("game_over"); }
    /// Such as "exit_color", for "exit".
    std::string Reason(std::string_view what) const;
    void Leave(std::string_view what) { Run(CompleteGame(Reason(what))); }
    Routine CompleteGame(std::string reason);

    /// A callback for a popup. One that is closing has left the stack, so it can outlive this screen.
    template <class... Args>
    std::function<void(Args...)> WhileAlive(void (GameHudController::*handler)(Args...)) {
        return [self = Ref(*this), handler](Args... args) {
            if (self)
                ((*self).*handler)(args...);
        };
    }

    View _view;
    /// The state that it was built for; the shell's runs ahead during a transition.
    GameState _state = GameState::Undefined;
    Ref<GameplayController> _gameController;
    GestureReader _gestures;
    bool _touchesEnabled = false;
    /// The shell's block while the HUD reads no touches. A popup that the HUD opens takes the block over for
    /// as long as it moves, so the HUD lets its own go as it opens one; it goes with the HUD in any case.
    TouchLock _shellTouches;
    bool _hudShown = false;
};

GameHudController& GameHudTemplate(Node& root);

} // namespace quillrun
