#pragma once

#include "app/Data/DataManager.h"
#include "helpers/AlertMessenger/AlertMessenger.h"
#include "helpers/GameServices/GameServicesManager.h"
#include "helpers/GameServices/GameServicesSettings.h"

namespace quillrun {

/// What a leaderboard button does. The games service has no view of leaderboards, so the player learns that
/// there is no internet, or else that it failed.
inline void ShowScoreLeaderboard() {
    if (!DataManager::hasInternetConnection())
        return AlertMessenger::DisplayNoInternetMessage();
    const std::vector<GameServiceID>& leaderboards = GameServicesSettings::Instance().leaderboards;
    if (!GameServicesManager::Instance().ShowLeaderboard(leaderboards.empty() ? std::string()
                                                                              : leaderboards.front().id()))
        AlertMessenger::DisplayUndefinedMessage();
}

} // namespace quillrun
