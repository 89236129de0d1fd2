/*
 * Moves a run's skulls through two counters. IncrementScore gathers them in the saved `score`,
 * FinishGame adds that sum to the player's `score1`, and StartGame clears it for the next run.
 * FinishGame leaves the sum in place, so hasNewsAfterRun still sees it after the run.
 */
#include "app/Events/EventSculls/EventSculls.h"

#include "app/Data/DataManager.h"
#include "engine/Math/Saturating.h"
#include "helpers/Singleton/SettingsAsset.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(EventScullsSettings);

void EventSculls::WhenCreated() {
    DataManager::OnProductPurchased.Subscribe(*this, [] {
        if (DataManager::Instance().IsMaskPurchased(prizeMaskId()))
            state().maskId = League::NoMask;
    });
}

void EventSculls::StartGame() {
    if (!isAvailable())
        return;
    RedeemNewScore();
    RedeemCollectedSculls();
}

void EventSculls::IncrementScore(int value) {
    if (!isAvailable())
        return;
    state().score = SaturatingAdd(currentScore(), value);
    OnScoreChanged.Raise();
}

void EventSculls::FinishGame() {
    EventPlayerData* player = userRecord();
    if (!isAvailable() || !player || currentScore() <= 0)
        return;
    player->score1 = SaturatingAdd(player->score1, currentScore());
    player->ts1 = QvTimeManager::UnixUtcNow();
}

void EventSculls::UpdateState() {
    UpdateBotsScores(&EventPlayerData::ts, [](EventPlayerData& bot, int userScore) {
        bot.score = SaturatingAdd(bot.score, settings().BotsRandomScoreIncrement(bot.grade));
        // A trailing bot of a chasing grade has an even chance of a second jump, to a score drawn
        // between its own and the player's, such as between 40 and 100.
        if (bot.grade <= League::LastChasingGrade && bot.score < userScore && Random::Value() >= 0.5f)
            bot.score = Random::Range(bot.score, userScore);
    });
}

} // namespace quillrun
