#pragma once

#include "helpers/GameServices/AchievementType.h"
#include "helpers/Singleton/QvScriptableSingleton.h"

#include <vector>

namespace quillrun {

/// The ids of one leaderboard, event or achievement grade, one for each store.
struct GameServiceID {
    /// A label for whoever edits the settings.
    std::string name;
    std::string ios;
    std::string android;
    std::string orvane;

    const std::string& id() const { return orvane; }

    QUILLRUN_FIELDS(name, ios, android, orvane)
};

/// The ids of one achievement, grade by grade.
struct AchievementDataMap {
    std::string name;
    AchievementType type = AchievementType::CompleteStage;
    std::vector<GameServiceID> ids;

    std::optional<std::string> Id(int grade) const;

    QUILLRUN_FIELDS(name, type, ids)
};

/// The names by which the games service knows the game's leaderboards and achievements.
struct GameServicesSettings : QvScriptableSingleton<GameServicesSettings> {
    std::string androidAppId;
    std::string androidClientId;
    /// The arcade's score, then its distance.
    std::vector<GameServiceID> leaderboards;
    std::vector<GameServiceID> events;
    GameServiceID debugEvent;
    std::vector<AchievementDataMap> achievements;

    static std::optional<std::string> AchievementId(AchievementType type, int grade);

    QUILLRUN_FIELDS(androidAppId, androidClientId, leaderboards, events, debugEvent, achievements)
};

} // namespace quillrun
