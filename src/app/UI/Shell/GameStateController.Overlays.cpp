#include "app/UI/Shell/GameStateController.h"

#include "app/UI/Kit/Look.h"
#include "app/UI/Kit/ScreenOverlayController.h"
#include "app/UI/Shell/LoadingOverlayTemplate.h"
#include "app/UI/Shell/TutorialOverlayController.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {
namespace {

constexpr float LongestTouchBlockSeconds = 10;

void Play(std::string_view clip, float pitch = 1) {
    SoundController::Instance().PlayAudioClip(AudioClip::Named(clip), 1, pitch);
}

} // namespace

ScreenOverlayController& GameStateController::CreateTransitionOverlay() {
    return *_transitionOverlays.emplace_back(Build(ScreenOverlayTemplate, SortingOrder::Transition));
}

void GameStateController::DisableTouchesWithScreenOverlay(bool value) {
    _autoEnabledTouchesTimer = value ? LongestTouchBlockSeconds : 0;
    if (value && !_screenOverlay) {
        _screenOverlay = Build(ScreenOverlayTemplate, SortingOrder::TouchBlock);
        _screenOverlay->FadeIn(false, {});
    } else if (!value && _screenOverlay) {
        std::exchange(_screenOverlay, nullptr)->FadeOutAndDestroy(false, {});
    }
}

void GameStateController::disableTouchesFor(float seconds) {
    DisableTouchesWithScreenOverlay(seconds > 0);
    _autoEnabledTouchesTimer = seconds;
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
                                                                    bool handDirectionUp, Vec2 handOffset) {
    TutorialOverlayController& overlay = ShowTutorialOverlay();
    overlay.FadeIn(highlightedTransform, handDirectionUp, handOffset);
    UpdateActiveButton(false);
    return overlay;
}

bool GameStateController::HideTutorialOverlay(Action callback) {
    if (!_tutorialOverlay)
        return false;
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
