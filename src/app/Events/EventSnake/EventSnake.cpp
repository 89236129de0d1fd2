/*
 * Runs the snake league's own rules on top of the shared league code. A run collects into the
 * player's `score1`, FinishGame stamps its time in `ts1`, and RedeemNewScore moves it into the
 * shown score before clearing it. Opponents are simulated: UpdateState hands Play to the league,
 * which calls it once for each overdue play.
 */
#include "app/Events/EventSnake/EventSnake.h"

#include "engine/Math/Saturating.h"
#include "helpers/Singleton/SettingsAsset.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {
namespace {

/// An opponent's first run is below the first of these times its strength, and it stops improving by itself
/// at the second.
constexpr int FirstScorePerStrength = 10;
constexpr int BestScorePerStrength = 22;

/// From 5 for the best grade to 1.
int Strength(int grade) {
    return BotGradesCount - grade;
}

/// One play in five.
bool IsLucky() {
    return Random::Value() > 0.8f;
}

// The two gains are drawn separately and add up. An opponent of grade 0 has strength 5, so its own
// progress stops at 110, but chasing can still lift it further while it trails the player.
void Play(EventPlayerData& bot, int userScore) {
    int gain = 0;
    if (bot.score < BestScorePerStrength * Strength(bot.grade) && IsLucky())
        gain += EventRange{1, Strength(bot.grade)}.randomValue();
    if (bot.grade <= League::LastChasingGrade && bot.score < userScore && IsLucky())
        gain += EventRange{0, userScore - bot.score}.randomValue();
    if (gain > 0) {
        bot.score += gain;
        // The league moves `uts` on before each play, so the score is dated to the simulated
        // moment, which decides ties.
        bot.ts = bot.uts;
    }
}

} // namespace

QUILLRUN_SETTINGS_ASSET(EventSnakeSettings);

Sprite EventSnake::foodSprite() {
    // With three sprites, occurrence 7 shows sprite 1; the count check avoids a modulo by zero.
    return settings().foodCount() > 0 ? settings().collectable[eventIndex() % settings().foodCount()]
                                      : Sprite();
}

void EventSnake::StartGame(bool video) {
    if (!isAvailable())
        return;
    SpendAttempt(video);
    RedeemNewScore();
}

void EventSnake::IncrementScore(int value) {
    EventPlayerData* player = userRecord();
    if (!isAvailable() || !player)
        return;
    player->score1 = SaturatingAdd(player->score1, value);
    OnScoreChanged.Raise();
}

void EventSnake::FinishGame() {
    if (isAvailable() && user())
        userRecord()->ts1 = QvTimeManager::UnixUtcNow();
}

void EventSnake::RedeemNewScore() {
    // Has to come before the reset, which wipes the run's score.
    RaiseShownScore();
    if (user())
        userRecord()->score1 = 0;
}

void EventSnake::UpdateState() {
    UpdateBotsScores(&EventPlayerData::uts, Play);
}

int EventSnake::DrawFirstScore(int grade) const {
    // Grade 0 draws between 5 and 50, grade 4 between 1 and 10.
    return Random::Range(Strength(grade), FirstScorePerStrength * Strength(grade));
}

} // namespace quillrun
