/*
 * Manages the layers laid over the screens: the touch block, the loading and tutorial overlays and
 * the transition overlays, along with the interface sounds. Touches are blocked for two
 * independent reasons, a switch (_touchesBlocked, optionally timed) and a count of TouchLock
 * holders; RefreshTouchBlock shows one shared overlay while either stands. CountDownTouchBlocks
 * has to be called with the elapsed seconds for the timed block and the safety limit to run out.
 * When the limit is reached, every block is lifted and the generation number moves on, which makes
 * the outstanding locks void.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Kit/Look.h"
#include "app/UI/Kit/ScreenOverlayController.h"
#include "app/UI/Shell/LoadingOverlayTemplate.h"
#include "app/UI/Shell/TutorialOverlayController.h"
#include "engine/Core/Console.h"
#include "helpers/Feedbacks/SoundController.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillrun {
namespace {

// Counted from the latest block or lock, as each new one starts the limit afresh for all.
constexpr float LongestTouchBlockSeconds = 10;

void Play(std::string_view clip, float pitch = 1) {
    SoundController::Instance().PlayAudioClip(AudioClip::Named(clip), 1, pitch);
}

} // namespace

ScreenOverlayController& GameStateController::CreateTransitionOverlay() {
    return *_transitionOverlays.emplace_back(Build(ScreenOverlayTemplate, SortingOrder::Transition));
}

TouchLock GameStateController::LockTouches() {
    ++_touchLocks;
    _autoEnabledTouchesTimer = LongestTouchBlockSeconds;
    RefreshTouchBlock();
    return TouchLock(*this, _touchLockGeneration);
}

void GameStateController::ReleaseTouchLock(std::uint32_t generation) {
    // A lock from before a forced lift must not count. Suppose lock A of generation 0 is lifted
    // and lock B is taken in generation 1: without this test, A's late release would bring the
    // count from 1 to 0 and unblock touches under B.
    if (generation != _touchLockGeneration || _touchLocks <= 0)
        return;
    --_touchLocks;
    RefreshTouchBlock();
}

void GameStateController::DisableTouchesWithScreenOverlay(bool value) {
    _touchesBlocked = value;
    // Switching by hand cancels a timed block still counting down, so an old timer cannot undo the
    // new choice.
    _touchesBlockedFor = 0;
    if (value)
        _autoEnabledTouchesTimer = LongestTouchBlockSeconds;
    RefreshTouchBlock();
}

void GameStateController::disableTouchesFor(float seconds) {
    DisableTouchesWithScreenOverlay(seconds > 0);
    // The duration is written after the call, which sets it to zero. Zero or negative seconds end
    // the switch's block at once, and a duration over ten seconds is cut short by the safety
    // limit.
    _touchesBlockedFor = std::max(seconds, 0.0f);
}

void GameStateController::CountDownTouchBlocks(float seconds) {
    // When the time is up only the switch goes off; touches stay blocked while a lock is held.
    // With no lock left, RefreshTouchBlock also clears the safety timer, so the next test does not
    // fire.
    if (_touchesBlockedFor > 0 && (_touchesBlockedFor -= seconds) <= 0)
        DisableTouchesWithScreenOverlay(false);
    if (_autoEnabledTouchesTimer > 0 && (_autoEnabledTouchesTimer -= seconds) <= 0) {
        if (_touchLocks > 0)
            Console::Warning(fmt::format("{} touch locks held too long were lifted", _touchLocks));
        LiftEveryTouchBlock();
    }
}

void GameStateController::RefreshTouchBlock() {
    const bool blocked = _touchesBlocked || _touchLocks > 0;
    if (!blocked)
        _autoEnabledTouchesTimer = _touchesBlockedFor = 0;
    if (blocked && !_screenOverlay) {
        _screenOverlay = Build(ScreenOverlayTemplate, SortingOrder::TouchBlock);
        _screenOverlay->FadeIn(false, {});
    } else if (!blocked && _screenOverlay) {
        // The last lock may go with its keeper, while the scene frees what it destroyed: the overlay stops
        // catching touches at once and is taken away with the rest of the frame's destruction.
        Node& overlay = std::exchange(_screenOverlay, nullptr)->node();
        overlay.SetActive(false);
        overlay.Destroy();
    }
}

/// A hold that stood this long is a fault, not a wait: the player gets the game back.
void GameStateController::LiftEveryTouchBlock() {
    // The count is cleared before the switch, so that RefreshTouchBlock finds no reason left and
    // removes the overlay.
    _touchLocks = 0;
    ++_touchLockGeneration;
    DisableTouchesWithScreenOverlay(false);
}

TouchLock::TouchLock(GameStateController& shell, std::uint32_t generation)
    : _shell(shell), _generation(generation) {}

TouchLock::TouchLock(TouchLock&& other) noexcept
    : _shell(std::exchange(other._shell, nullptr)), _generation(other._generation) {}

TouchLock& TouchLock::operator=(TouchLock&& other) noexcept {
    if (this != &other) {
        // The lock held until now is given back first, or its count would stay up until the safety
        // limit.
        Release();
        _shell = std::exchange(other._shell, nullptr);
        _generation = other._generation;
    }
    return *this;
}

void TouchLock::Release() {
    // The shell may be gone first, as when the game quits with a routine under way.
    if (GameStateController* shell = std::exchange(_shell, nullptr).get())
        shell->ReleaseTouchLock(_generation);
}

bool TouchLock::held() const {
    // False after a release or a move, and also after a forced lift, so a holder can learn that
    // its lock no longer blocks anything.
    return _shell && _shell->_touchLockGeneration == _generation;
}

void GameStateController::ShowLoadingOverlay(bool show) {
    if (show && !_loadingOverlay)
        _loadingOverlay = Build(LoadingOverlayTemplate);
    else if (!show && _loadingOverlay)
        _loadingOverlay->DestroyNow();
}

TutorialOverlayController& GameStateController::ShowTutorialOverlay() {
    if (!_tutorialOverlay)
        _tutorialOverlay = Build(TutorialOverlayTemplate);
    return *_tutorialOverlay;
}

TutorialOverlayController& GameStateController::ShowTutorialOverlay(Node* highlightedTransform,
                                                                    bool handDirectionUp, Vec2 handOffset,
                                                                    TouchLock untilShown) {
    TutorialOverlayController& overlay = ShowTutorialOverlay();
    // The lock is handed on to the overlay, and the focus then moves to it from whatever lay
    // below.
    overlay.FadeIn(highlightedTransform, handDirectionUp, handOffset, std::move(untilShown));
    UpdateActiveButton(false);
    return overlay;
}

bool GameStateController::HideTutorialOverlay(Action callback) {
    // With no overlay the callback is not run, and false tells the caller so.
    if (!_tutorialOverlay)
        return false;
    // The overlay leaves _tutorialOverlay before it fades, so the focus search at the end looks at
    // the layer below, while _fadingTutorialOverlay keeps ProcessInput shut. The focus is renewed
    // before the callback, which may already rely on it.
    _fadingTutorialOverlay = std::exchange(_tutorialOverlay, nullptr);
    _fadingTutorialOverlay->FadeOut([this, callback = std::move(callback)] {
        UpdateActiveButton(false);
        if (callback)
            callback();
    });
    return true;
}

void GameStateController::PlayUpgradeSound() {
    Play("ui/upgrade");
}

void GameStateController::PlayBuySound() {
    Play("ui/buy");
}

void GameStateController::PlayFadeSound(float sPitch) {
    Play("ui/screen_fade", sPitch);
}

void GameStateController::PlayPopupSound(float sPitch) {
    Play("ui/popup", sPitch);
}

} // namespace quillrun
