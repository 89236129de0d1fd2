/*
 * Plays the title screen from the dark to the tap that leaves it. WhenCreated hides the parts, and
 * WhenStarted sets two routines going side by side: Open reveals the scene in steps and enables
 * the tap last, while StirLeaves repeats for as long as the screen lives. The tap plays the dive,
 * whose end calls ChangeScreen to pick the next state.
 */
#include "app/UI/Shell/IntroScreenController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Effects/SnowEffectController.h"
#include "app/UI/Kit/Effects/UISpriteEffect.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/AnimationTriggers.h"
#include "helpers/Feedbacks/MusicController.h"

namespace quillrun {
namespace {

constexpr float LogoDelaySeconds = 0.1f;
constexpr float LogoSeconds = 2;
constexpr float RevealSeconds = 2;
constexpr float LabelDelaySeconds = 0.3f;
constexpr float LabelFadeSeconds = 1;
constexpr float LeafAnimationCooldown = 5;

/// The scene draws back for a moment, and then rushes at the player.
constexpr float WindUpScale = 0.9f;
constexpr float WindUpSeconds = 0.2f;
constexpr float DiveScale = 60;
constexpr float DiveSeconds = 0.5f;
// Shorter than wind-up and dive together, 0.2 + 0.5 = 0.7 s, so the snow has faded before the
// screen changes.
constexpr float SnowFadeSeconds = 0.6f;

} // namespace

void IntroScreenController::WhenCreated() {
    _view.tapToPlay->OnClick(*this, &IntroScreenController::BtnTapToPlayPressed);
    _view.settings->OnClick(*this, &IntroScreenController::BtnSettingsPressed);
    _view.tapToPlay->setAvailable(false);
    _view.logo->node().SetActive(false);
    _view.tapLabel->node().SetActive(false);
    _view.screenMask->setOpacity(1);
}

void IntroScreenController::WhenStarted() {
    _view.stars->SetActive(!_view.snow->node().activeSelf());
    Run(Open());
    Run(StirLeaves());
}

/// A link can lead away from here without the tap.
void IntroScreenController::WhenDestroyed() {
    // The data manager may already be gone when the app is torn down, hence the lookup that can
    // answer null.
    if (DataManager* data = DataManager::InstanceOrNull())
        data->ShowOrvaneButton(false);
}

// Without a popup from a link, the tap is enabled after about 0.1 + 2 + 2 + 0.3 = 4.4 s, while the
// label is still fading in.
Routine IntroScreenController::Open() {
    co_await NextFrame();
    co_await Seconds(LogoDelaySeconds);

    // Directly under the screen, the logo lies above the mask.
    _view.logo->node().SetActive(true);
    _view.logo->node().SetParent(node());
    _view.logo->SetTrigger("Write");
    co_await Seconds(LogoSeconds);

    DataManager::Instance().InitializeGameServices();
    MusicController::Instance().FadeAudioClipIn(AudioClip::Named("music/intro"), RevealSeconds);
    _view.screenMask->FadeOutAndDisable(RevealSeconds, 0);
    // The mask switches its node off when its fade ends, and that is the signal to go on.
    co_await Until([this] { return !_view.screenMask->node().activeSelf(); });

    DataManager::Instance().ShowOrvaneButton(true);
    // Back in the content, the logo scales with the scene; left under the screen, it would stand
    // still during the dive.
    _view.logo->node().SetParent(_view.content);
    // A popup opened by the link holds back the invitation to tap until it is gone.
    const Ref<Node> popup = GameStateController::Instance().ProcessDeeplink();
    co_await WhileExists(popup);
    co_await Seconds(LabelDelaySeconds);

    _view.tapLabel->node().SetActive(true);
    _view.tapLabel->setAlpha(0);
    Animate(_view.tapLabel).Fade(1, LabelFadeSeconds);
    _view.tapToPlay->setAvailable(true);
    // The shell skips its search for a focus when it builds the Logo state, so it is made here,
    // once the tap can be used.
    GameStateController::Instance().UpdateActiveButton();
}

// Needs at least one leaf, as the index is taken modulo their number. With two they take turns, so
// each one stirs every 10 s.
Routine IntroScreenController::StirLeaves() {
    for (std::size_t index = 0;; ++index) {
        co_await Seconds(LeafAnimationCooldown);
        const Ref<UISpriteEffect> leaf = _view.leaves[index % _view.leaves.size()];
        leaf->ResetAnimation();
        leaf->Animate();
    }
}

void IntroScreenController::BtnTapToPlayPressed() {
    DataManager::Instance().ShowOrvaneButton(false);
    _view.buttonRow->SetActive(false);
    // A second tap during the dive would start another sequence and change the state twice.
    _view.tapToPlay->setAvailable(false);
    GameStateController::PlayFadeSound();
    Sequence()
        .Append(Animate(_view.content).Scale(WindUpScale, WindUpSeconds))
        .Append(Animate(_view.content).Scale(DiveScale, DiveSeconds).Eased(Ease::InOutQuad))
        .OnComplete([this] { ChangeScreen(); });
    if (_view.snow->node().activeSelf())
        _view.snow->FadeTo(0, SnowFadeSeconds);
    MusicController::Instance().FadeMusicOut(WindUpSeconds + DiveSeconds);
}

void IntroScreenController::BtnSettingsPressed() {
    GameStateController::Instance().ShowSettings("btn_settings_pressed");
}

// Both branches destroy this screen before ChangeGameState returns, so nothing of it may be used
// after the call.
void IntroScreenController::ChangeScreen() {
    DataManager& data = DataManager::Instance();
    GameStateController& shell = GameStateController::Instance();
    if (data.tutorialComplete()) {
        shell.ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::FadeOut, "launch");
    } else {
        // The cut builds the run's screen within the next call, so the stage has to be chosen
        // first.
        data.setActiveStoryStage(0);
        shell.ChangeGameState(GameState::Story, ChangeScreenAnimation::None, "launch");
    }
}

} // namespace quillrun
