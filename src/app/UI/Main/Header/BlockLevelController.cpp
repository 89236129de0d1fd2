/*
 * Draws the level with its progress bar, either as it stands or counted up from the previous
 * score. AnimateNewScore starts the CountScore routine when there is progress to animate, and the
 * callback runs once the counting is done.
 */
#include "app/UI/Main/Header/BlockLevelController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Shell/GameStateController.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {
namespace {

constexpr float SecondsPerLevel = 0.5f;

} // namespace

void BlockLevelController::UpdateLevelProgress(bool withPrevLevel) const {
    const DataManager& data = DataManager::Instance();
    const int level = withPrevLevel ? data.playerPrevLevel() : data.playerLevel();
    ShowLevel(level);
    _bar->setFillAmount(
        DataManager::NextLevelProgressOnLevel(level, withPrevLevel ? data.prevAllScore() : data.allScore()));
}

void BlockLevelController::ShowLevel(int level) const {
    _lblLevelValue->setText(std::to_string(level));
    _bar->SetParams(level);
}

void BlockLevelController::AnimateNewScore(Action callback) {
    if (DataManager::Instance().animateProgress())
        Run(CountScore(std::move(callback)));
    else
        callback();
}

Routine BlockLevelController::CountScore(Action callback) {
    // Held while the bar counts, and let go only for a level popup.
    TouchLock touches = GameStateController::Instance().LockTouches();
    DataManager& data = DataManager::Instance();
    SoundController& sound = SoundController::Instance();
    const AudioClip counting = AudioClip::Named("ui/count");
    const std::int64_t baseScore = data.prevAllScore();
    const double gained = data.scoreGained();
    int level = data.playerPrevLevel();
    // Half a second for each level touched: from level 3 to level 5 it is (5 - 3 + 1) * 0.5 = 1.5
    // seconds, without the time spent in popups.
    const float seconds = static_cast<float>(data.playerLevel() - level + 1) * SecondsPerLevel;

    for (float progress = 0; progress < 1;) {
        sound.PlayAudioClip(counting, 1, 1, true);
        progress += Time::delta() / seconds;
        // The last frame may carry progress past 1; the cap keeps the score from exceeding the
        // gain.
        const std::int64_t score = baseScore + static_cast<std::int64_t>(gained * std::min(progress, 1.0f));
        _bar->setFillAmount(DataManager::NextLevelProgressOnLevel(level, score));
        // A full bar raises the level by one, so the next pass measures the score against the new
        // level. At the maximum level the bar just stays full.
        if (_bar->fillAmount() >= 1 && level < DataManager::playerMaxLevel()) {
            data.ResetPrevAllScore(score);
            ShowLevel(++level);
            sound.StopAudioClip(counting);
            const Ref<Node> popup = GameStateController::Instance().ShowNewLevel("update_score");
            // The popup holds the touches while it is open.
            touches.Release();
            // Counting waits here until the popup is gone, and touches are locked again before it
            // goes on.
            co_await WhileExists(popup);
            touches = GameStateController::Instance().LockTouches();
        }
        co_await NextFrame();
    }
    sound.StopAudioClip(counting);
    data.ProgressAnimated();
    callback();
}

} // namespace quillrun
