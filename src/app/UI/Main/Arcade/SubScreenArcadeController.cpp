/*
 * Shows the last run's results and turns its dots into booster packs. Initialize must come first:
 * it works out what the bar held before the run and shows the starting values. AnimateContent then
 * pours the dots pack by pack, opening each pack before it goes on, while UpdateProgressAnimated
 * counts up the score and distance on its own. The stored dots already include those of the last
 * run, so pouring never adds any; it takes a pack's price off the store and uses up the collected
 * dots. A press on play covers the screen and then changes the game state.
 */
#include "app/UI/Main/Arcade/SubScreenArcadeController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shell/LeaderboardButton.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Settings/GameSettings.h"

#include <cmath>

namespace quillrun {
namespace {

constexpr std::string_view ForDots = "arcade_dots";
constexpr std::string_view DotsSound = "ui/count";
constexpr float CountSeconds = 0.6f;
constexpr float PulseSeconds = 0.3f;
constexpr float PulseScale = 1.2f;
constexpr float RestSeconds = 0.3f;

} // namespace

void SubScreenArcadeController::ResultView::Show(int value, int best, bool record) const {
    lblValue->setText(std::to_string(value));
    lblBestValue->setText(std::to_string(best));
    newRecord->SetActive(record);
}

void SubScreenArcadeController::WhenCreated() {
    _view.btnPlayArcade->OnClick(*this, &SubScreenArcadeController::BtnPlayArcadePressed);
    _view.btnLeaderboards->OnClick(*this, &SubScreenArcadeController::BtnLeaderboardsPressed);
}

void SubScreenArcadeController::BtnLeaderboardsPressed() {
    ShowScoreLeaderboard();
}

void SubScreenArcadeController::Initialize() {
    _view.screenMask->setOpacity(0);
    _view.screenMask->node().SetActive(false);
    // The games service has no view of leaderboards in this edition.
    _view.btnLeaderboards->node().SetActive(false);

    const DataManager& data = DataManager::Instance();
    // With 130 dots stored and 30 of them collected, the bar held 100 before the run.
    _dotsCountBefore = data.arcadeDots() - data.dotsCollectedArcade;
    while (_dotsCountBefore >= data.arcadeDotsToBooster()) {
        // This subtraction and the one in AwardBoosterPack must both read the price before the
        // pack index moves on. At a price of 100, those 100 earlier dots become a pack at once,
        // which leaves 0 before and 30 stored.
        _dotsCountBefore -= data.arcadeDotsToBooster();
        AwardBoosterPack();
    }
    ResetBoosterProgressBar();

    if (!data.animateProgress())
        return UpdateProgressAnimated(false);
    // The old records stand beside zeros until UpdateProgressAnimated puts the final values in.
    _view.score.Show(0, data.prevBestScore(), false);
    _view.distance.Show(0, data.prevBestDistance(), false);
}

void SubScreenArcadeController::UpdateProgressAnimated(bool animated) {
    const DataManager& data = DataManager::Instance();
    const int score = data.scoreGained();
    const int distance = data.distanceGained();
    if (!animated || (score <= 0 && distance <= 0)) {
        // The badge needs a record that was beaten; equalling the old one does not show it.
        _view.score.Show(score, data.bestScore(), data.prevBestScore() < data.bestScore());
        _view.distance.Show(distance, data.bestDistance(), data.prevBestDistance() < data.bestDistance());
        return;
    }
    // The count changes the two values alone. Shares are cut to whole numbers, so half of 15 shows
    // 7, and the share of 1 gives the exact result.
    const auto count = [=, this](double share) {
        _view.score.lblValue->setText(std::to_string(static_cast<int>(share * score)));
        _view.distance.lblValue->setText(std::to_string(static_cast<int>(share * distance)));
    };
    // The closing call without animation brings in the new records and their badges.
    Animate(node()).Value(0, 1, CountSeconds, count).OnComplete([this] { UpdateProgressAnimated(false); });
}

void SubScreenArcadeController::AwardBoosterPack() {
    DataManager& data = DataManager::Instance();
    data.AddBoosterPack(data.arcadeBoosterType(), 1, ForDots);
    // The price must be paid before the index moves on, since it is read anew on each call.
    data.setArcadeDots(data.arcadeDots() - data.arcadeDotsToBooster());
    data.IncrementArcadeBoosterIndex();
}

void SubScreenArcadeController::ResetBoosterProgressBar() const {
    const DataManager& data = DataManager::Instance();
    // A fill still running would write over the values set below.
    KillTweensOf(_view.boosterProgressBar);
    _view.boosterProgressBar->Show(_dotsCountBefore, data.arcadeDotsToBooster());
    const bool rare = data.arcadeBoosterType() == BoosterPackType::Rare;
    _view.imgBoosterIcon->setColor(rare ? GameSettings::rareColor() : GameSettings::yellowColor());
}

void SubScreenArcadeController::AnimateContent(Action callback) {
    Run(ProcessCollectedDots(std::move(callback)));
}

Routine SubScreenArcadeController::ProcessCollectedDots(Action callback) {
    _touches = GameStateController::Instance().LockTouches();
    // Packs that already wait, such as those awarded in Initialize, are opened before any dots
    // pour.
    co_await OpenBoosterPack();
    while (DataManager::Instance().dotsCollectedArcade > 0) {
        const bool won = PourDots();
        // Waits 0.9 seconds, for the fill and the icon's pulse after it, so that the popup does
        // not cut them short.
        co_await Seconds(CountSeconds + PulseSeconds);
        co_await OpenBoosterPack();
        co_await Seconds(RestSeconds);
        // After a win the bar empties and takes the next pack's price and colour. Without a win it
        // must stay as filled: _dotsCountBefore still holds the old count, and the bar would fall
        // back to it.
        if (won)
            ResetBoosterProgressBar();
    }
    _touches.Release();
    if (callback)
        callback();
}

Routine SubScreenArcadeController::OpenBoosterPack() {
    // With no pack to open, the caller's touch lock stays in place untouched.
    if (!DataManager::Instance().hasBoosterPackToOpen())
        co_return;
    const Ref<Node> popup = GameStateController::Instance().OpenBoosterPack(ForDots);
    // The pack holds the touches while it is open, and the dots hold them again once it is gone.
    _touches.Release();
    co_await WhileExists(popup);
    _touches = GameStateController::Instance().LockTouches();
}

bool SubScreenArcadeController::PourDots() {
    DataManager& data = DataManager::Instance();
    // Must come before the award, so that the bar and icon still show the pack being filled.
    ResetBoosterProgressBar();
    // Kept in a local because the award moves on to the next pack, while this fill still belongs
    // to the present one.
    const int target = data.arcadeDotsToBooster();
    const int need = target - _dotsCountBefore;
    const bool won = data.dotsCollectedArcade >= need;
    // With 60 before, 70 collected and a price of 100, the need is 40: a pack is won and 30 dots
    // remain. If the next price is 100 too, the second pass needs 100, wins nothing and uses up
    // the 30.
    data.dotsCollectedArcade = std::max(data.dotsCollectedArcade - need, 0);
    if (won) {
        AwardBoosterPack();
        _dotsCountBefore = 0;
    }
    // Without a win, the stored dots are exactly what the bar should end on: 30 of 100 fills it to
    // 0.3.
    FillBar(won ? 1 : static_cast<float>(data.arcadeDots()) / static_cast<float>(target), target, won);
    return won;
}

void SubScreenArcadeController::FillBar(float fill, int target, bool won) {
    SoundController::Instance().PlayAudioClip(AudioClip::Named(DotsSound), 1, 1, true);
    const Ref<ProgressBar> bar = _view.boosterProgressBar;
    const auto show = [bar, target](float share) {
        bar->setFillAmount(share);
        // Rounds to the nearest dot, since a share that a float holds slightly too low would
        // otherwise show one dot fewer.
        bar->SetParams({static_cast<int>(std::lrint(share * static_cast<float>(target))), target});
    };
    Animate(bar).Value(bar->fillAmount(), fill, CountSeconds, show).Linear().OnComplete([this, won] {
        SoundController::Instance().StopAudioClip(AudioClip::Named(DotsSound));
        if (!won)
            return;
        SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/won"));
        HapticController::Instance().Play(HapticPattern::Heavy);
        _view.imgBoosterIcon->node().setScale(PulseScale);
        Animate(_view.imgBoosterIcon).Scale(1, PulseSeconds);
    });
}

void SubScreenArcadeController::BtnPlayArcadePressed() {
    _touches = GameStateController::Instance().LockTouches();
    // Set ahead of the state change, so that it can already be read when the run begins.
    DataManager::Instance().gameStartedFromArcadeScreen = true;
    _view.screenMask->FadeIn(1, [] {
        // No screen animation is needed, because the mask already covers the change.
        GameStateController::Instance().ChangeGameState(GameState::Arcade, ChangeScreenAnimation::None);
    });
    // Under the mask's own node the gates are drawn along with the mask, and not hidden beneath it
    // with the rest of the scene.
    _view.gates->SetParent(_view.screenMask->node());
    OnBtnPlayArcadePressed.Raise();
}

} // namespace quillrun
