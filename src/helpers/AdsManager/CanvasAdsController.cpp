/*
 * Drives the advert overlay by switching the ready-made nodes of its View on and off. Initialize
 * must come first: until then the strips get no height and the frame update does nothing. Both
 * full-screen kinds go through ShowPanel, which also stores what ClosePressed later reports. While
 * the panel is active, EveryFrame turns the spinner, brings up the close button and runs the
 * reward countdown; hiding the panel stops all three.
 */
#include "helpers/AdsManager/CanvasAdsController.h"

#include "engine/Math/Scalar.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "helpers/AdsManager/AdsManagerSettings.h"

namespace quillrun {
namespace {

constexpr int SpinnerStepsPerSecond = 10;
constexpr int SpinnerStepDegrees = 30;

} // namespace

void CanvasAdsController::Initialize(float bannerSizeFactor, bool fakeAds) {
    // The first call wins; a later one with another size or mode changes nothing.
    if (std::exchange(_initialized, true))
        return;
    _bannerSizeFactor = bannerSizeFactor;
    _fakeAds = fakeAds;
    node().KeepAcrossScenes();
    HideBanner();
    HideFullscreenAd();
    FitBanners();

    const AdsManagerSettings& settings = AdsManagerSettings::Instance();
    for (const Banner& banner : {_view.top, _view.bottom}) {
        banner.strip->setColor(fakeAds ? settings.fakeAdsSettings.bannerColor
                                       : settings.bannerSettings.backgroundColor);
        banner.label->SetActive(fakeAds);
        banner.closeButton->SetActive(settings.bannerSettings.showCloseButton);
    }
}

void CanvasAdsController::FitBanners() {
    for (const Banner& banner : {_view.top, _view.bottom})
        banner.strip->node().setHeight(_bannerSizeFactor * node().height());
}

void CanvasAdsController::ShowBanner() {
    const BannerPosition position = AdsManagerSettings::Instance().bannerSettings.position;
    _view.top.strip->node().SetActive(position == BannerPosition::Top);
    _view.bottom.strip->node().SetActive(position == BannerPosition::Bottom);
}

void CanvasAdsController::HideBanner() {
    _view.top.strip->node().SetActive(false);
    _view.bottom.strip->node().SetActive(false);
}

void CanvasAdsController::ShowInterstitial(const std::string& placement) {
    ShowPanel(AdsType::Interstitial, placement, "INTERSTITIAL\n" + placement);
}

void CanvasAdsController::ShowRewarded(const std::string& placement) {
    ShowPanel(AdsType::Rewarded, placement, "REWARDED");
    if (_fakeAds) {
        // Set after ShowPanel, which clears the countdown. CountDown(0) then shows the number at
        // once, and a cooldown of 0 gives the reward within this call.
        _countdown = AdsManagerSettings::Instance().fakeAdsSettings.rewardCooldown;
        CountDown(0);
    }
}

void CanvasAdsController::ShowPanel(AdsType type, const std::string& placement, const std::string& header) {
    _type = type;
    _placement = placement;
    _shownAt = Time::now();
    _countdown.reset();
    _view.header->setText(_fakeAds ? header : "");
    _view.timer->setText("");
    _view.closeButton->SetActive(_fakeAds);
    _view.spinner->SetActive(!_fakeAds);
    _view.panel->SetActive(true);
}

void CanvasAdsController::EveryFrame() {
    if (!_initialized || !isFullScreenAdsShowing())
        return;
    const double shownFor = Time::now() - _shownAt;
    if (shownFor > AdsManagerSettings::Instance().adsLoadingTimeout)
        _view.closeButton->SetActive(true);
    // Turns in jumps: after 0.25 seconds, floor(2.5) gives 2 steps, or -60 degrees.
    _view.spinner->setLocalRotation(
        static_cast<float>(-SpinnerStepDegrees * std::floor(shownFor * SpinnerStepsPerSecond)));
    if (_countdown)
        CountDown(Time::delta());
}

void CanvasAdsController::CountDown(float seconds) {
    *_countdown -= seconds;
    if (*_countdown > 0) {
        // Rounded up, so 2.1 seconds left shows 3.
        _view.timer->setText(std::to_string(CeilToInt(*_countdown)));
        return;
    }
    // Cleared before the signal, so that a listener which opens another rewarded advert keeps the
    // new countdown.
    _countdown.reset();
    _view.timer->setText("Reward Received");
    OnReceivedReward.Raise();
}

} // namespace quillrun
