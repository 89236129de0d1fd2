#include "app/UI/Events/EventSeason/ScreenEventSeasonController.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"

namespace quillrun {
namespace {

constexpr float FooterSlideSeconds = 0.2f;

} // namespace

void RefreshSeasonFocus() {
    if (GameStateController* shell = GameStateController::InstanceOrNull())
        shell->UpdateActiveButton(false);
}

ScreenEventSeasonController::ScreenEventSeasonController(View view)
    : EventScreen(view.frame, GameState::EventSeason, GameState::EventSeason, "event_season"),
      _view(std::move(view)) {}

bool ScreenEventSeasonController::timeIsOver() const {
    return EventSeason::timeIsOver();
}

int ScreenEventSeasonController::timeLeft() const {
    return EventSeason::timeLeft();
}

bool ScreenEventSeasonController::canBeClosed() const {
    return EventScreen::canBeClosed() && !EventSeason::timeIsOver();
}

/// When the time runs out on the running face, the lists that are due are drawn once more; the face stays
/// until the screen is opened again, from the main menu, as the finished season's.
void ScreenEventSeasonController::EveryStep() {
    EventScreen::EveryStep();
    if (closing() || eventFinished() || _timeRanOut || !EventSeason::timeIsOver())
        return;
    _timeRanOut = true;
    EventSeason::UpdateStatus();
}

void ScreenEventSeasonController::WhenCreated() {
    EventScreen::WhenCreated();
    _view.btnMissions->OnClick(*this, &ScreenEventSeasonController::BtnMissionsPressed);
    _view.btnRewards->OnClick(*this, &ScreenEventSeasonController::BtnRewardsPressed);
}

void ScreenEventSeasonController::WhenEnabled() {
    EventScreen::WhenEnabled();
    Listen(EventSeason::OnCrownsChanged, [this] {
        _view.crownsBar->AnimateProgressValue();
        UpdateBadge();
    });
}

void ScreenEventSeasonController::WhenStarted() {
    EventSeason::UpdateStatus();
    _view.missions->Initialize();
    _view.rewards->Initialize();
    EventScreen::WhenStarted();
    _started = true;
    // A screen shown without a transition is in view before its first frame.
    if (_shown)
        RevealNewSteps();
}

/// The steps reached since the last visit are revealed once the screen is in view, not while it fades in.
void ScreenEventSeasonController::RevealNewSteps() {
    if (_contentIndex == 1)
        _view.rewards->AnimateNextActiveCell();
}

std::string_view ScreenEventSeasonController::completeKey() const {
    return EventSeason::hasRewardsToClaim() ? "str.claimAll" : "str.complete";
}

void ScreenEventSeasonController::UpdateContent() {
    const bool over = EventSeason::timeIsOver();
    _view.btnMissions->node().parent()->SetActive(!over);
    _view.crownsBar->node().SetActive(!over);
    // The footer's row leaves the running layout with its button.
    Node& footerRow = *_frame.footer->node().parent();
    const bool footerShown = footerRow.activeSelf();
    footerRow.SetActive(over);
    _view.stepReached->SetParams(std::to_string(EventSeason::activeRewardIndex() + 1));
    if (over) {
        if (!footerShown)
            SlideFooterIn();
        return SetContentIndex(1);
    }
    if (EventSeason::hasMissionsToClaim())
        SetContentIndex(0);
    else
        SetContentIndex(EventSeason::hasRewardsToClaim() ? 1 : 0);
}

void ScreenEventSeasonController::SlideFooterIn() {
    Node& footer = _frame.footer->node();
    const auto* layout = footer.GetInParents<CanvasLayoutController>();
    const float below = layout ? layout->safeArea().bottom : 0;
    _footerSlide.Kill();
    // The row may not be laid out yet; the button's own height is known.
    footer.setAnchoredY(-(Look::ButtonHeight + Look::Margin + below));
    _footerWaits = !_shown;
    if (_shown)
        _footerSlide = Animate(footer).AnchoredY(0, FooterSlideSeconds);
}

void ScreenEventSeasonController::ProcessScreenAfterShow(const std::string& openReason) {
    EventScreen::ProcessScreenAfterShow(openReason);
    _shown = true;
    if (std::exchange(_footerWaits, false))
        _footerSlide = Animate(_frame.footer->node()).AnchoredY(0, FooterSlideSeconds);
    if (_started)
        RevealNewSteps();
}

void ScreenEventSeasonController::ProcessScreenBeforeClose() {
    _footerSlide.Kill();
    EventScreen::ProcessScreenBeforeClose();
}

void ScreenEventSeasonController::UpdateTimers() {
    if (_contentIndex == 0)
        _view.missions->UpdateTimers();
}

void ScreenEventSeasonController::SetContentIndex(int index) {
    _contentIndex = index;
    _view.btnMissions->setState(index == 0 ? ButtonExtState::Disabled : ButtonExtState::Normal);
    _view.btnRewards->setState(index == 1 ? ButtonExtState::Disabled : ButtonExtState::Normal);
    _view.missions->node().SetActive(index == 0);
    _view.rewards->node().SetActive(index == 1);
    _view.crownsBar->UpdateContent();
    if (index == 0)
        _view.missions->UpdateContentAndAlign();
    else
        _view.rewards->UpdateContentAndAlign();
    UpdateBadge();
}

void ScreenEventSeasonController::UpdateBadge() {
    _view.btnRewards->setBadgeValue(EventSeasonNodeRewards::BadgeValue());
    _view.stepReached->SetParams(std::to_string(EventSeason::activeRewardIndex() + 1));
}

void ScreenEventSeasonController::BtnMissionsPressed() {
    if (closing())
        return;
    SetContentIndex(0);
    RefreshSeasonFocus();
}

void ScreenEventSeasonController::BtnRewardsPressed() {
    if (closing())
        return;
    SetContentIndex(1);
    _view.rewards->AnimateNextActiveCell();
    RefreshSeasonFocus();
}

void ScreenEventSeasonController::Complete() {
    if (EventSeason::crowns() > 0)
        AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::CompleteDruskSeason, 1);
    Run(ClaimAll());
}

/// Step by step, first column first, each popup to its end before the next claim; then the forge, and the
/// season is completed. Touches are held between the popups, which take them while they stand.
Routine ScreenEventSeasonController::ClaimAll() {
    GameStateController& shell = GameStateController::Instance();
    TouchLock touches = shell.LockTouches();
    const int last = EventSeason::activeRewardIndex();
    for (int step = 0; step <= last && step < std::ssize(EventSeason::rewardsList()); ++step) {
        if (EventSeason::RewardClaimed(step, true))
            continue;
        _view.rewards->ScrollToCellAnimated(step);
        co_await Seconds(0.2f);
        for (int column = 0; column < EventSeasonRewardsPair::Columns; ++column) {
            if (EventSeason::RewardClaimed(step, column))
                continue;
            _view.rewards->AnimateCellButton(step, column);
            co_await Seconds(0.2f);
            const Ref<Node> popup = EventSeasonNodeRewards::ClaimReward(step, column);
            _view.rewards->UpdateContent();
            touches.Release();
            co_await WhileExists(popup);
            touches = shell.LockTouches();
        }
    }
    if (EventSeason::coinForgeAvailable()) {
        const Ref<Node> popup = _view.rewards->ClaimCoinForgeReward();
        touches.Release();
        co_await WhileExists(popup);
        touches = shell.LockTouches();
    }
    // The screen leaves a frame after the season is completed.
    EventSeason::Complete();
    CloseToMainMenu();
}

} // namespace quillrun
