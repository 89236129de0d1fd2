/*
 * Plays the results of a won stage as one timed sequence and then lets the player choose what
 * follows. PrepareToShow empties the bar and disables the buttons; AfterShowAction starts
 * PresentResults, which awaits the rating prompt, the stars, the bar and the prize in turn and
 * ends by offering the buttons. Leaving stops that sequence, and after the popup has hidden,
 * _closeResult decides the active stage and whether it starts at once.
 */
#include "app/UI/Popups/StageResultsController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Events/EventSculls/ScullsResultStrip.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Popups/StageOutcome.h"
#include "app/UI/Popups/StageStarController.h"
#include "app/UI/Popups/TutorialFade.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/AnimationTriggers.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Settings/GameSettings.h"

#include <cmath>

namespace quillrun {
namespace {

constexpr float FirstStarDelay = 0.1f;
constexpr float StarSeconds = 0.3f;
constexpr float DotsSeconds = 1;
constexpr float PrizeSwell = 1.2f;
constexpr float PrizeSwellSeconds = 0.3f;
constexpr float PrizeDelay = 0.5f;
constexpr float CloseFadeSeconds = 0.2f;
// Collected dots are counted in percent: 45 becomes a share of 0.45 for the bar and 45 again for
// its caption.
constexpr float Percent = 100;
constexpr Vec2 HandAtNext{0, -9};
constexpr auto DotsSound = "ui/count";

} // namespace

bool StageResultsController::canBeClosedOutside() const {
    // During the tutorial a touch outside must not close the popup, since the player is to be led
    // to the Next button.
    return _view.close->state() == ButtonExtState::Normal && DataManager::Instance().tutorialComplete();
}

std::string StageResultsController::result() const {
    // Indexed by the value of Result, so the names must stay in the order of its enumerators.
    constexpr std::array Names = {"close", "next", "replay"};
    return Names[static_cast<std::size_t>(_closeResult)];
}

void StageResultsController::WhenCreated() {
    _view.close->OnClick(*this, &StageResultsController::BtnClosePressed);
    _view.next->OnClick(*this, &StageResultsController::BtnNextPressed);
    _view.replay->OnClick(*this, &StageResultsController::BtnReplayPressed);
}

void StageResultsController::PrepareToShow() {
    SparklingPopupController::PrepareToShow();
    const DataManager& data = DataManager::Instance();
    _view.header->SetParams(data.activeStoryStage() + 1);
    // The reward's value is used as an index without a check, so it must stay within the four
    // sprites.
    _view.dotsPrize->setSprite(_view.prizeSprites[static_cast<std::size_t>(data.allDotsReward())]);
    // PresentResults reads the same flag, so a hidden bar is not animated either.
    _view.dotsBlock->SetActive(data.animateDotsProgress);
    ShowDots(0);
    _view.replay->node().SetActive(data.tutorialComplete());
    setButtonsAvailable(false);
    // The icon stays clear until OfferButtons fades it in.
    _view.close->icon()->setAlpha(0);
}

void StageResultsController::AfterShowAction() {
    const DataManager& data = DataManager::Instance();
    // Touches are held before the sequence starts if a prize or a tutorial step is to follow.
    // OfferButtons deals with them at the end.
    if (data.stageDotsCollectedAll() || !data.tutorialComplete())
        HoldTouches();
    _presentation = Run(PresentResults());
    if (_view.scullsStrip)
        RankOnceTheStripIsIn(*_view.scullsStrip);
}

// Ends the sequence and its looping sound before the popup starts to leave, so no later star,
// prize or button step runs during the exit.
void StageResultsController::PrepareToHide() {
    StopDotsSound();
    _presentation.Stop();
    SparklingPopupController::PrepareToHide();
}

void StageResultsController::Hide() {
    DataManager& data = DataManager::Instance();
    // At this step the tutorial overlay points at Next, so the exit waits for the overlay;
    // otherwise the popup hides at once.
    if (data.tutorialStep() != TutorialStep::NextStage)
        return SparklingPopupController::Hide();
    data.IncrementTutorialStep();
    AfterTutorialOverlay(*this, [this] { SparklingPopupController::Hide(); });
}

void StageResultsController::AfterHideAction() {
    SparklingPopupController::AfterHideAction();
    DataManager& data = DataManager::Instance();
    // Close and Next both move on by one stage, and Replay stays. Leaving stage index 4 by Close
    // makes 5 active, but the flag below keeps it from starting.
    if (_closeResult != Result::Replay)
        data.setActiveStoryStage(data.activeStoryStage() + 1);
    data.startActiveStage = _closeResult != Result::Close;
    ReportResultWindow(result());
    if (_closeAction)
        _closeAction(_closeResult);
}

void StageResultsController::BtnNextPressed() {
    const DataManager& data = DataManager::Instance();
    // With 30 stages, index 28 can go on to 29; at 29 the result remains Close, so no stage is
    // started.
    if (data.activeStoryStage() < data.storyStagesCount() - 1)
        _closeResult = Result::Next;
    Close();
}

void StageResultsController::BtnReplayPressed() {
    _closeResult = Result::Replay;
    Close();
}

Routine StageResultsController::PresentResults() {
    const DataManager& data = DataManager::Instance();
    // The number here counts from one: stage index 4 asks about stage 5, and the prompt's reason
    // becomes "stage_complete_5".
    if (const int stage = data.activeStoryStage() + 1; data.ShowRateUsAfterStage(stage)) {
        const Ref<Node> prompt =
            GameStateController::Instance().ShowRateUs("stage_complete_" + std::to_string(stage));
        // The stars wait until the prompt is gone, so they do not fly unseen behind it.
        co_await WhileExists(prompt);
    }
    co_await FlyStarsIn();
    if (data.animateDotsProgress) {
        co_await FillDotsBar();
        if (data.stageDotsCollectedAll()) {
            co_await Seconds(PrizeDelay);
            const Ref<Node> prize = OpenDotsPrize();
            co_await WhileExists(prize);
        }
    }
    OfferButtons();
}

Routine StageResultsController::FlyStarsIn() {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number. The next line limits it to the slots there are.
    const auto earned = static_cast<std::size_t>(std::max(DataManager::Instance().stageStarsCollected(), 0));
    const std::size_t count = std::min(earned, _view.stars.size());
    if (count > 0)
        co_await Seconds(FirstStarDelay);

    // They fly above the whole panel, and then settle into their slots so as to leave with it.
    std::vector<Ref<Node>> stars;
    for (std::size_t i = 0; i < count; ++i) {
        stars.emplace_back(Instantiate(*_popupContent->parent(), StageStarTemplate).node());
        // The star has another parent than its slot, so it is placed by the slot's centre in world
        // coordinates.
        stars.back()->setPosition(_view.stars[i]->node().worldRect().center());
        SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/star_" + std::to_string(i + 1)));
        _view.hero->SetTrigger("cheer");
        // Also waits after the last star, so three stars take 0.1 + 3 × 0.3 = 1 second before they
        // settle.
        co_await Seconds(StarSeconds);
    }
    for (std::size_t i = 0; i < count; ++i)
        stars[i]->SetParent(_view.stars[i]->node());
}

// Starts the bar's animation and waits for the same length of time. The end effects hang on the
// animation's completion, not on this routine.
Routine StageResultsController::FillDotsBar() {
    const float share = static_cast<float>(DataManager::Instance().stageDotsCollected()) / Percent;
    SoundController::Instance().PlayAudioClip(AudioClip::Named(DotsSound), 1, 1, true);
    // Remembers that the loop is playing, so that StopDotsSound stops it once and only if it was
    // started.
    _dotsSounding = true;
    Animate(_view.dotsBar)
        .Value(0, std::clamp(share, 0.0f, 1.0f), DotsSeconds, [this](float shown) { ShowDots(shown); })
        .Linear()
        .OnComplete([this] { FinishDotsBar(); });
    co_await Seconds(DotsSeconds);
}

// Sets the fill and the caption together. Rounding matters: a share of 0.456 shows 46, where a
// bare cast would show 45.
void StageResultsController::ShowDots(float share) {
    _view.dotsBar->setFillAmount(share);
    _view.dotsBar->SetParams(static_cast<int>(std::lround(share * Percent)));
}

void StageResultsController::FinishDotsBar() {
    StopDotsSound();
    // Short of all dots, the bar just stops; what follows celebrates the prize.
    if (!DataManager::Instance().stageDotsCollectedAll())
        return;
    // White takes away the muted tint the template gave the prize.
    _view.dotsPrize->setColor(Color::White());
    _view.dotsPrize->setMaterial(GameSettings::blinkAnimationMaterial());
    // The prize jumps to 1.2 of its size and shrinks back to 1 over 0.3 seconds.
    _view.dotsPrize->node().setScale(PrizeSwell);
    Animate(_view.dotsPrize).Scale(1, PrizeSwellSeconds);
    _view.hero->SetTrigger("cheer");
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/won"));
    HapticController::Instance().Play(HapticPattern::Heavy);
}

/// The sound loops, so it must also end when a change of state takes the popup away.
void StageResultsController::StopDotsSound() {
    // The exchange comes first in the test, so the flag is cleared even when no SoundController
    // exists. Repeated calls from the bar's end, the exit and the disabling therefore do nothing
    // more.
    if (SoundController* sounds = SoundController::InstanceOrNull();
        std::exchange(_dotsSounding, false) && sounds)
        sounds->StopAudioClip(AudioClip::Named(DotsSound));
}

// Returns the node of the popup it opens, so that PresentResults can wait until it is gone.
Ref<Node> StageResultsController::OpenDotsPrize() {
    constexpr auto Reason = "all_dots";
    const DataManager& data = DataManager::Instance();
    GameStateController& shell = GameStateController::Instance();
    switch (data.allDotsReward()) {
    case AllDotsRewardType::Soft:
        return shell.ShowRewardPopup(Reason, RewardType::Coins, data.allDotsRewardCoins(), false);
    case AllDotsRewardType::Shield:
        return shell.ShowRewardPopup(Reason, RewardType::Shield, DataManager::allDotsRewardShields(), false);
    // Every other reward counts as a booster pack; without a pack to open the answer is null.
    default: return data.hasBoosterPackToOpen() ? shell.OpenBoosterPack(Reason) : nullptr;
    }
}

void StageResultsController::OfferButtons() {
    setButtonsAvailable(true);
    // Cleared after the button is made available, so the fade begins from nothing.
    _view.close->icon()->setAlpha(0);
    Animate(_view.close->icon()).Fade(1, CloseFadeSeconds);

    const DataManager& data = DataManager::Instance();
    GameStateController& shell = GameStateController::Instance();
    // Held touches are released once the tutorial is done or at its last step. At NextStage they
    // are not released here; the overlay is given PassTouchesOn() instead.
    if (data.tutorialComplete() || data.tutorialStep() == TutorialStep::Complete)
        ReleaseTouches();
    else if (data.tutorialStep() == TutorialStep::NextStage)
        shell.ShowTutorialOverlay(&_view.next->node(), true, HandAtNext, PassTouchesOn());
    shell.UpdateActiveButton();
}

// Switches the three buttons together, so none can be pressed while the sequence still runs.
void StageResultsController::setButtonsAvailable(bool available) {
    for (const Ref<ButtonExt>& button : {_view.replay, _view.next, _view.close})
        button->setAvailable(available);
}

} // namespace quillrun
