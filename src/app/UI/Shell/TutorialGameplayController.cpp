/*
 * Dims the maze and swaps in the hand that goes with the current tutorial step. ActivateHand fades
 * the old hands out, waits, and then shows the new one, while _visible tells that delayed step
 * whether the tutorial is still wanted. FadeOut leads to Hide once the dim is gone, and Hide can
 * also be called alone to clear everything at once.
 */
#include "app/UI/Shell/TutorialGameplayController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/RtlMirror.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace quillrun {
namespace {

constexpr float DimAlpha = 0.7f;
constexpr float DimSeconds = 0.3f;
constexpr float HandFadeSeconds = 0.2f;
// Longer than HandFadeSeconds, so the old hand is gone before the next one shows.
constexpr float HandDelaySeconds = 0.3f;
constexpr float HandSeenSeconds = 0.2f;

TutorialGameplayController::Hand HandOf(TutorialStep step) {
    switch (step) {
    case TutorialStep::SwipeUp: return TutorialGameplayController::SwipeUp;
    case TutorialStep::SwipeLeft: return TutorialGameplayController::SwipeLeft;
    case TutorialStep::SwipeDown: return TutorialGameplayController::SwipeDown;
    case TutorialStep::UseShield: return TutorialGameplayController::DoubleTap;
    // Steps without a case of their own also get the right swipe.
    default: return TutorialGameplayController::SwipeRight;
    }
}

} // namespace

void TutorialGameplayController::FadeIn(Action callback) {
    // Stops a fade-out still under way, whose completion would call Hide and take the new hand
    // away again.
    KillTweensOf(_view.dim);
    Animate(_view.dim).Fade(DimAlpha, DimSeconds).Linear();
    ActivateHand(std::move(callback));
}

void TutorialGameplayController::ActivateHand(Action callback) {
    _visible = true;
    node().SetActive(true);
    FadeHandsOut();
    const Hand hand = HandOf(DataManager::Instance().tutorialStep());
    const auto show = [this, hand] {
        // The player may have been quicker than the hand.
        if (!_visible)
            return;
        ShowHand(hand);
        if (hand == DoubleTap)
            ShowHand(RtlMirror::isRtl() ? ShieldPointerRtl : ShieldPointer);
    };
    // The hand appears 0.3 s after the call, and the callback follows at 0.5 s.
    Sequence()
        .AppendInterval(HandDelaySeconds)
        .AppendCallback(show)
        .AppendInterval(HandSeenSeconds)
        .OnComplete(std::move(callback));
}

void TutorialGameplayController::FadeOut() {
    // Cleared first, so that a hand still waiting in ActivateHand's sequence does not appear
    // during the fade.
    _visible = false;
    FadeHandsOut();
    KillTweensOf(_view.dim);
    Animate(_view.dim).Fade(0, DimSeconds).Linear().OnComplete([this] { Hide(); });
}

void TutorialGameplayController::Hide() {
    _visible = false;
    node().SetActive(false);
    KillTweensOf(_view.dim);
    // FadeIn starts from whatever alpha it finds, so this lets the next one begin from clear.
    _view.dim->setAlpha(0);
    for (const Ref<CanvasGroup>& hand : _view.hands) {
        KillTweensOf(hand);
        hand->node().SetActive(false);
    }
}

void TutorialGameplayController::FadeHandsOut() {
    for (const Ref<CanvasGroup>& hand : _view.hands) {
        if (!hand->node().activeSelf())
            continue;
        KillTweensOf(hand);
        Animate(hand).Fade(0, HandFadeSeconds).OnComplete([hand] { hand->node().SetActive(false); });
    }
}

void TutorialGameplayController::ShowHand(Hand hand) {
    CanvasGroup& group = *_view.hands[hand];
    // A fade-out still running would switch the hand off when it completes.
    KillTweensOf(group);
    group.setAlpha(1);
    group.node().SetActive(true);
    // Puts the hand above its siblings, including anything lent to this node to be drawn above the
    // dim.
    group.node().SetAsLastSibling();
}

} // namespace quillrun
