#pragma once

#include "helpers/Singleton/QvSingleton.h"

#include <optional>
#include <string>

namespace quillrun {

/// The game's door to the player-facing side of the games service: who is signed in, their scores and their
/// achievements. Nothing is cached, queued or tried again.
class GameServicesManager : public QvSingleton<GameServicesManager> {
public:
    /// Told whether the service took the report. It may be empty.
    using Callback = std::function<void(bool success)>;

    static inline const ClassSignal<> OnGameServiceAuthenticated;
    /// For a view of the service that takes the focus from the game. Orvane has none.
    static inline const ClassSignal<> OnGameServiceViewOpened;
    static inline const ClassSignal<> OnGameServiceViewClosed;

    void Initialize();

    bool isSupported() const { return true; }
    bool gameServiceViewOpened() const { return _viewOpened; }
    bool isAuthenticated() const { return _initialized && playerId(); }
    /// Known before Initialize too.
    std::optional<std::string> playerId() const;

    /// Succeeds when the service keeps this very value, which must be above 0.
    void ReportScore(const std::string& leaderboardId, int value, Callback callback = {});
    /// `progress` is in per cent. Only a complete achievement is reported.
    void ReportAchievementProgress(const std::string& achievementId, double progress, Callback callback = {});

    /// Both answer whether the view is shown. The service has none for leaderboards.
    bool ShowLeaderboard(const std::string& leaderboardId) const;
    bool ShowAchievements() const;

private:
    void WhenFocusChanges(bool focused) override;

    bool _initialized = false;
    bool _viewOpened = false;
};

} // namespace quillrun
