/*
 * Sets up the story map's state, plays the unlock of a new stage, follows the focus and turns the
 * press of a stage into a run or a popup. Initialize takes the pending unlock out of the save and
 * shows the map as it stood before it; AnimateContent then plays the change from there. Both work
 * on `_activeStage` and `_stageToUnlock`, so Initialize has to come first. Touches are locked
 * while the unlock plays, and again from the press of a stage.
 */
#include "app/UI/Main/Map/SubScreenMapController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Main/Map/ButtonStageController.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "helpers/Feedbacks/MusicController.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {
namespace {

constexpr float StepSeconds = 0.3f;
constexpr float TravelSeconds = 0.6f;
constexpr float RestSeconds = 0.2f;
constexpr float HandInSeconds = 0.3f;
constexpr float HandOutSeconds = 0.2f;
constexpr float MusicOutSeconds = 0.3f;

// With an unlock pending both are given out: 1 to the active stage and 2 to the new one.
constexpr int ActiveStagePriority = 1;
constexpr int NewStagePriority = 2;

void StartStoryRun() {
    GameStateController::Instance().ChangeGameState(GameState::Story, ChangeScreenAnimation::FadeIn);
}

} // namespace

void SubScreenMapController::WhenEnabled() {
    Listen(LocalizationManager::OnLanguageChanged, &SubScreenMapController::UpdateLayout);
    Listen(DataManager::OnProductPurchased, &SubScreenMapController::UpdateContent);
    Listen(GameStateController::OnActiveButtonChanged, &SubScreenMapController::FollowFocus);
}

void SubScreenMapController::Initialize() {
    DataManager& data = DataManager::Instance();
    // Read and cleared together, so that one win is animated once. A negative value counts as
    // none.
    _stageToUnlock = std::max(data.animateNewStage(), 0);
    data.setAnimateNewStage(0);
    CreateCells();
    if (_buttons.empty())
        return;
    // The return above keeps this clamp valid: without buttons its upper bound would be -1, below
    // the lower one.
    _activeStage = std::clamp(data.activeStoryStage(), 0, stagesCount() - 1);
    // Stages count from 0, so this asks about the one after the last button.
    PaintComingSoon(data.StageUnlocked(stagesCount()));
    if (_stageToUnlock > 0)
        PrepareUnlock();
    ButtonAt(_activeStage).setPriority(ActiveStagePriority);
    PutHeroOn(_activeStage);
    UpdateLayout();
}

void SubScreenMapController::PrepareUnlock() {
    // The hero waits one stage before the new one. With 10 stages, unlocking 4 gives 3, and
    // unlocking 10, which has no button, gives 9.
    _activeStage = std::min(_stageToUnlock, stagesCount()) - 1;
    _lines[_activeStage].stroke->setColor(GameSettings::purpleColor());
    if (_stageToUnlock >= stagesCount())
        return PaintComingSoon(false);
    ButtonStageController& next = ButtonAt(_stageToUnlock);
    next.setPriority(NewStagePriority);
    // First, since a button that comes into view takes its state from the save.
    next.node().SetActive(true);
    next.RemoveProgress();
    next.Lock();
}

void SubScreenMapController::AnimateContent(Action callback) {
    if (_stageToUnlock > 0 && !_buttons.empty())
        Run(AnimateUnlock(std::move(callback)));
    else
        callback();
}

Routine SubScreenMapController::AnimateUnlock(Action callback) {
    // Given back when the unlock ends in any way, also when the tab goes before it is over.
    const TouchLock touches = GameStateController::Instance().LockTouches();
    // The trail starts to fill only after the time that the stars take.
    const float starsSeconds = ButtonAt(_activeStage).AnimateProgress();
    co_await Seconds(starsSeconds);

    // Null when the unlock goes past the last stage; the sign then takes the button's part below.
    const Ref<ButtonStageController> next =
        _stageToUnlock < stagesCount() ? _buttons[_stageToUnlock] : nullptr;
    ScrollTo(next ? next->node() : *_view.comingSoon, StepSeconds);
    const Ref<Image> fill = _lines[_activeStage].fill;
    // The tween runs from the present amount to 1, so the fill is emptied first.
    fill->setFillAmount(0);
    fill->node().SetActive(true);
    Animate(fill).To(&Image::fillAmount, &Image::setFillAmount, 1, StepSeconds).OnComplete([this, next] {
        next ? next->UnlockAnimated() : PaintComingSoon(true);
    });

    if (next) {
        // The hero moves, and the focus is looked up again, only once the new button has left
        // Disabled.
        while (next->state() == ButtonExtState::Disabled)
            co_await NextFrame();
        PutHeroOn(_stageToUnlock);
        GameStateController::Instance().UpdateActiveButton();
    }
    // From here a further AnimateContent goes straight to its callback.
    _stageToUnlock = 0;
    co_await Seconds(RestSeconds);
    callback();
}

void SubScreenMapController::SelectActiveCell() {
    if (_buttons.empty())
        return;
    // The flag begins true, so the first call goes to the last unlocked stage and the second to
    // the active one.
    const int target = _activeStageFocused ? DataManager::Instance().lastUnlockedStage() : _activeStage;
    _activeStageFocused = !_activeStageFocused;
    ScrollTo(ButtonAt(target).node(), TravelSeconds);
}

void SubScreenMapController::FollowFocus(const ButtonExt& button) {
    // A keyboard is always there to hold the focus, which must not pull the map from under the mouse.
    if (Engine::Local<Input>().usingPad() && button.node().IsWithin(*_view.buttons))
        ScrollTo(button.node(), StepSeconds);
}

void SubScreenMapController::PutHeroOn(int stageIndex) const {
    _view.hero->SetParent(ButtonAt(stageIndex).content(), Keep::LocalPlacement);
    _view.hero->SetAsFirstSibling();
}

void SubScreenMapController::ShowTutorialHand() {
    if (_buttons.empty())
        return;
    Image& hand = *_view.tutorialHand;
    hand.node().SetParent(ButtonAt(DataManager::Instance().lastUnlockedStage()).node(), Keep::LocalPlacement);
    PlaceTutorialHand();
    hand.node().SetActive(true);
    // A fade-out left from a press would switch the hand off at its end, so it is stopped here.
    KillTweensOf(hand);
    hand.setAlpha(0);
    Animate(hand).Fade(1, HandInSeconds);
}

void SubScreenMapController::BtnPlayLevelPressed(int stageIndex) {
    DataManager& data = DataManager::Instance();
    GameStateController& shell = GameStateController::Instance();
    data.setActiveStoryStage(stageIndex);
    data.setStagePressed(true);
    KillTweensOf(_view.tutorialHand);
    Animate(_view.tutorialHand).Fade(0, HandOutSeconds).OnComplete([this] {
        _view.tutorialHand->node().SetActive(false);
    });
    // Kept in a field because the lock must outlive this call. The energy branch and
    // ProcessBtnPressed release it; the tutorial branch leaves it held.
    _touches = shell.LockTouches();

    // Tested before the energy, so the tutorial's run starts whatever the energy count is.
    if (data.tutorialStep() == TutorialStep::SecondStage) {
        data.IncrementTutorialStep();
        MusicController::Instance().FadeMusicOut(MusicOutSeconds);
        // The overlay is handed the start of the run; when it answers false, the run is started
        // here.
        if (!shell.HideTutorialOverlay(StartStoryRun))
            StartStoryRun();
    } else if (data.UpdateEnergyCount() <= 0) {
        shell.ShowEnergyRefill("btn_play_stage_pressed");
        _touches.Release();
    } else {
        Run(ProcessBtnPressed());
    }
}

Routine SubScreenMapController::ProcessBtnPressed() {
    co_await NextFrame();
    GameStateController::Instance().ShowStageInfo("btn_play_stage_pressed");
    // The popup holds the touches from here.
    _touches.Release();
}

// Needs at least one button, since the clamp has no valid range for an empty list.
ButtonStageController& SubScreenMapController::ButtonAt(int stageIndex) const {
    return *_buttons[std::clamp(stageIndex, 0, stagesCount() - 1)];
}

} // namespace quillrun
