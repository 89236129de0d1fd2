/*
 * Runs the splash in one of two roles, chosen by _startScene. The first scene's splash fades its
 * opening logo away, fades the content in, stamps the time and loads the main scene. The splash
 * there starts with the content in view, waits for the data model, swaps the content for the
 * loading animation while the services start, then raises OnFinished and destroys itself. The
 * static timestamp carries the moment of the logo from one scene to the other.
 */
#include "app/UI/Shell/SplashScreenController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Effects/ImageAnimation.h"
#include "app/UI/Shell/Game.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace quillrun {
namespace {

constexpr float OrvaneHoldSeconds = 1.2f;
constexpr float OrvaneFadeSeconds = 1;
constexpr float LogoMinTime = 1;
constexpr float AnimationTime = 0.3f;
/// The fades move in steps this far apart.
constexpr float DeltaTime = 0.03f;

} // namespace

void SplashScreenController::WhenCreated() {
    _view.orvane->node().SetActive(_startScene);
    _view.content->setAlpha(_startScene ? 0 : 1);
    _view.loading->node().SetActive(false);
}

void SplashScreenController::WhenStarted() {
    DataManager::Instance().Initialize();
    Run(_startScene ? ShowLogos() : StartUp());
}

Routine SplashScreenController::ShowLogos() {
    const Tween orvane = Animate(_view.orvane).Fade(0, OrvaneFadeSeconds).Delay(OrvaneHoldSeconds);
    co_await orvane;
    _view.orvane->node().SetActive(false);

    co_await FadeContent(1);
    *_logoStartTimestamp = Time::unscaledNow();
    Scene::current().Load(GameScenes::Main);
}

Routine SplashScreenController::FadeContent(float to) {
    const float from = _view.content->alpha();
    // 0.3 / 0.03 gives 10 steps; rounding keeps a float quotient just under 10 from losing one.
    // The last step lerps by 10/10, so the fade ends on its target.
    const int steps = RoundToInt(AnimationTime / DeltaTime);
    for (int step = 1; step <= steps; ++step) {
        co_await Seconds(DeltaTime);
        _view.content->setAlpha(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
}

Routine SplashScreenController::StartUp() {
    co_await NextFrame();
    DataManager::Instance().InitGame();
    co_await Until([] { return DataManager::Instance().userIdReceived(); });
    // Keeps the logo in full view for at least LogoMinTime: stamped at 5.0 s, with the user known
    // at 5.4 s, this waits until 6.0 s. Without a stamp it passes at once.
    co_await Until(
        [] { return !*_logoStartTimestamp || Time::unscaledNow() >= **_logoStartTimestamp + LogoMinTime; });

    co_await FadeContent(0);
    co_await NextFrame();
    _view.loading->node().SetActive(true);
    // The loading picture gets a frame of its own before InitServices, so that work done there
    // does not hold up its first appearance.
    co_await NextFrame();

    DataManager::Instance().InitServices();
    co_await Until([] {
        return DataManager::Instance().userConsentGranted() && DataManager::Instance().servicesInitialised();
    });
    // Tracking starts once the services are ready, so that the splash leaves at the end of a loop
    // and not in the middle of one.
    _view.loading->TrackLoopEnd();
    co_await Until([this] { return _view.loading->animationLoopEnded(); });

    OnFinished.Raise();
    node().Destroy();
}

} // namespace quillrun
