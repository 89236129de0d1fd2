/*
 * Asks for a rating and, once the popup has hidden, records it and may lead on to a review. Remote
 * settings decide whether stars are shown and how long the close button is held back. With stars,
 * a hand sweeps over them until one is pressed, which ends the hint and enables the rate button.
 * The confirm press only sets _closeAction and closes; AfterHideAction does the rest.
 */
#include "app/UI/Popups/System/RateUsController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/RtlMirror.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Device/Platform.h"
#include "engine/Device/System.h"
#include "engine/Engine.h"
#include "engine/UI/Image.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"
#include "helpers/NativeReviewRequest/QvNativeReviewRequest.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"
#include "helpers/Settings/RateUsSettings.h"

namespace quillrun {
namespace {

constexpr float CloseFadeSeconds = 0.3f;
constexpr float PulseScale = 1.2f;
/// The share of the way back to rest that a pulsed star covers in a frame.
constexpr float PulseDecay = 0.1f;
/// Where the hand's sweep begins and ends, for left-to-right reading.
constexpr float HandFrom = -38;
// For right-to-left reading the two ends swap, and the hand travels from 46 to -38.
constexpr float HandTo = 46;

} // namespace

void RateUsController::WhenCreated() {
    _view.close->OnClick(*this, &RateUsController::BtnClosePressed);
    _view.rate->OnClick(*this, &RateUsController::BtnConfirmPressed);
    // The index is captured by value, so each star keeps its own number after the loop.
    for (int index = 0; index < StarCount; ++index)
        _view.stars[index]->OnClick(*this, [this, index] { BtnStarPressed(index); });
}

bool RateUsController::canBeClosedOutside() const {
    // A tap outside obeys the same waiting time as the close button.
    return _view.close->state() != ButtonExtState::Disabled;
}

void RateUsController::EveryFrame() {
    if (!_view.blockStars->activeSelf())
        return;
    for (const Ref<ButtonExt>& star : _view.stars) {
        Node& node = star->node();
        // Covers a tenth of the remaining distance: a star at 1.2 goes to 1.18 and then to 1.162.
        // The step is per frame, so the speed follows the frame rate.
        node.setLocalScale(node.localScale() + (Vec2{1, 1} - node.localScale()) * PulseDecay);
    }
}

void RateUsController::PrepareToShow() {
    const QvRemoteConfigValues& tuning = QvRemoteConfig::values();
    const bool withStars = tuning.is_need_show_stars_on_rate_us_popup;
    _view.blockStars->SetActive(withStars);
    _view.hand->node().SetActive(false);
    if (withStars) {
        // Rating waits for a star; without the star block the button is left as it is.
        _view.rate->setState(ButtonExtState::Disabled);
        for (const Ref<Image>& fill : _view.fills)
            fill->node().SetActive(false);
    }
    _closeDelay = tuning.seconds_to_show_rate_us_close_button;
    // With a delay of zero or less the close button can be used from the start.
    if (_closeDelay > 0) {
        _view.close->setState(ButtonExtState::Disabled);
        _view.close->icon()->setAlpha(0);
    }
    DefaultPopupController::PrepareToShow();
}

void RateUsController::AfterShowAction() {
    if (_view.blockStars->activeSelf())
        _hint = Run(AnimateHint());
    // The delay counts from the end of the show animation, not from its preparation.
    if (_view.close->state() == ButtonExtState::Disabled)
        RevealClose(_closeDelay);
}

void RateUsController::RevealClose(float delaySeconds) {
    // A reveal may still be waiting out its delay. If 5 seconds are configured and a star is
    // pressed after 2, the new reveal replaces the old one and starts at once.
    _closeReveal.Kill();
    _closeReveal =
        Animate(_view.close->icon()).Fade(1, CloseFadeSeconds).Delay(delaySeconds).OnComplete([this] {
            // The button accepts presses only when its icon has fully faded in.
            _view.close->setState(ButtonExtState::Normal);
        });
}

Routine RateUsController::AnimateHint() {
    // Raised before the first wait; raised after it, it would undo a press made meanwhile.
    _animateStars = true;
    co_await Seconds(0.5f);
    const Ref<Image> hand = _view.hand;
    while (_animateStars) {
        // Read anew in each round, so a change of reading direction takes effect with the next
        // sweep.
        const float direction = RtlMirror::isRtl() ? -1.f : 1.f;
        const float from = direction > 0 ? HandFrom : HandTo;
        const float to = direction > 0 ? HandTo : HandFrom;
        hand->node().setAnchoredPosition({from, hand->node().anchoredPosition().y});
        hand->node().SetActive(true);
        hand->setAlpha(0);
        Animate(hand).Fade(1, 0.2f);
        co_await Seconds(0.2f);
        // Not awaited, so the stars pulse one after another while the hand is moving.
        Animate(hand->node()).AnchoredX(to, 0.6f).Linear();
        // The row turns round for right-to-left reading, so the first star is always where the hand sets out.
        for (int star = 0; star < StarCount && _animateStars; ++star) {
            // Only jumps to the larger size; EveryFrame eases the star back.
            _view.stars[star]->node().setScale(PulseScale);
            co_await Seconds(0.15f);
        }
        co_await Seconds(0.2f);
        Animate(hand).Fade(0, 0.2f).OnComplete([hand] { hand->node().SetActive(false); });
        // Outlasts the fade, so its completion cannot hide the hand in the next round.
        co_await Seconds(1.8f);
    }
}

void RateUsController::BtnStarPressed(int index) {
    if (_view.close->state() == ButtonExtState::Disabled)
        RevealClose(0);
    _animateStars = false;
    // The routine stops before the tweens are killed, so it cannot start new ones. The fade runs
    // on the image and the sweep on its node, which is why both are cleared.
    _hint.Stop();
    KillTweensOf(_view.hand);
    KillTweensOf(Ref<Node>(_view.hand->node()));
    _view.hand->node().SetActive(false);
    // Pressing the third star, index 2, gives a rating of 3 and fills indexes 0 to 2.
    _stars = index + 1;
    for (int star = 0; star < StarCount; ++star) {
        _view.fills[star]->node().SetActive(star <= index);
        // Drops what is left of a hint pulse.
        _view.stars[star]->node().setScale(1);
    }
    _view.rate->setState(ButtonExtState::Normal);
    GameStateController::Instance().UpdateActiveButton();
}

void RateUsController::BtnConfirmPressed() {
    // Without stars to choose from, confirming counts as the full rating, both in the log and
    // against the threshold.
    if (!_view.blockStars->activeSelf())
        _stars = StarCount;
    _closeAction = CloseAction::Rate;
    Close();
}

void RateUsController::AfterHideAction() {
    DefaultPopupController::AfterHideAction();
    // Any other way of closing logs nothing and does not mark the rating as done.
    if (_closeAction != CloseAction::Rate)
        return;
    DataManager& data = DataManager::Instance();
    data.setRateUsDone(true);
    data.LogFirebaseEvent(FirebaseEvent::rate_us, {{FirebaseParameters::show_reason, _openReason},
                                                   {FirebaseParameters::rate_result, _stars}});
    const std::string& storeLink = RateUsSettings::storeLink();
    // The order of the tests matters. With a threshold of 4, a rating of 3 stops at the first one
    // and requests no review. From 4 up the native review is requested, and the store link opens
    // only if that request returns false and the link is not empty.
    if (_stars >= QvRemoteConfig::values().rate_us_popup_stars_threshold &&
        !QvNativeReviewRequest::RequestReview() && !storeLink.empty())
        Engine::current().platform().system().OpenUrl(storeLink);
}

} // namespace quillrun
