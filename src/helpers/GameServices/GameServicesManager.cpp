/*
 * Passes scores and achievements on to the platform's games service and reports the outcome
 * through callbacks. Both reports first check their input and the sign-in; a refusal calls back at
 * once with false, before the method returns. Otherwise the answer comes with the service's
 * result, whose error is logged as a warning. The player's identity is asked of the service each
 * time it is needed.
 */
#include "helpers/GameServices/GameServicesManager.h"

#include "engine/Device/GamesService.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "helpers/Logs/Log.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr double CompletePercent = 100;

GamesService& Service() {
    return Engine::current().platform().gamesService();
}

void Tell(const GameServicesManager::Callback& callback, bool success) {
    // Calling an empty std::function would throw, and callers may leave the callback out.
    if (callback)
        callback(success);
}

void LogFailure(std::string_view operation, const std::optional<OrvaneError>& error) {
    if (error)
        Log::Warning(fmt::format("[GameServices][Orvane] {} failed with code: {}, message: {}.", operation,
                                 error->code, error->message));
}

} // namespace

void GameServicesManager::Initialize() {
    // The flag is set before the signal goes out, so a listener that calls isAuthenticated already
    // finds the manager initialized. Later calls raise nothing.
    if (!std::exchange(_initialized, true))
        OnGameServiceAuthenticated.Raise();
}

std::optional<std::string> GameServicesManager::playerId() const {
    const std::optional<CurrentProfile> profile = Service().GetCurrentProfile().data;
    return profile ? std::optional(profile->playerId) : std::nullopt;
}

void GameServicesManager::ReportScore(const std::string& leaderboardId, int value, Callback callback) {
    if (value <= 0 || !isAuthenticated()) {
        Tell(callback, false);
        return;
    }
    Service().SubmitStatRecordNow({leaderboardId, value}, *this,
                                  [value, callback](const OrvaneResult<StatRecord>& result) {
                                      LogFailure("SubmitStatRecordNow", result.error);
                                      // The record that comes back must hold the value sent: if
                                      // 500 is reported and the record says 800, the answer is
                                      // false.
                                      Tell(callback, result.data && result.data->value == value);
                                  });
}

void GameServicesManager::ReportAchievementProgress(const std::string& achievementId, double progress,
                                                    Callback callback) {
    const bool complete = progress >= CompletePercent;
    // There is no partial progress: 99.5 is answered with false and never reaches the service, 100
    // does.
    if (!complete || !isAuthenticated()) {
        Tell(callback, false);
        return;
    }
    Service().UnlockAchievement(achievementId, *this, [callback](const OrvaneResult<Achievement>& result) {
        LogFailure("UnlockAchievement", result.error);
        // The state of the achievement decides, not the mere absence of an error.
        Tell(callback, result.data && !result.data->isLocked);
    });
}

bool GameServicesManager::ShowLeaderboard(const std::string& leaderboardId) const {
    // Just logs the request; false tells the caller that nothing was opened.
    Log::Info(fmt::format("[GameServices] ShowLeaderboard: {}", leaderboardId));
    return false;
}

bool GameServicesManager::ShowAchievements() const {
    if (!isAuthenticated())
        return false;
    Service().ShowAchievementsPanel();
    return true;
}

void GameServicesManager::WhenFocusChanges(bool focused) {
    if (focused && std::exchange(_viewOpened, false))
        OnGameServiceViewClosed.Raise();
}

} // namespace quillrun
