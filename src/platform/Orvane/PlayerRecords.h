#pragma once

#include "engine/Device/GamesServiceTypes.h"
#include "engine/Device/InGameEvent.h"

#include <vector>

namespace quillrun {

class Database;

/// The profiles known to the service and what it keeps for each: best scores, achievements and telemetry.
class PlayerRecords {
public:
    /// Only the latest events are kept, and each of their texts is cut to a length.
    static constexpr int MaxTelemetryEvents = 500;
    static constexpr int MaxTelemetryTextBytes = 512;

    explicit PlayerRecords(Database& database);

    /// In the order in which they were made. The language is left empty.
    std::vector<CurrentProfile> Profiles();
    /// Makes the profile when there is none. An empty id asks for a new player.
    CurrentProfile Profile(std::string player);

    /// The player whom a device signs in at start. Until one is chosen, all devices have the same.
    std::string DefaultPlayer(const std::string& deviceId);
    void SetDefaultPlayer(const std::string& deviceId, const std::string& player);

    /// Answers the best value so far.
    int SubmitStat(const std::string& player, const StatRecord& record);
    std::vector<StatRecord> Stats(const std::string& player);

    void Unlock(const std::string& player, const std::string& achievement);
    /// Oldest first.
    std::vector<std::string> Achievements(const std::string& player);

    void Log(const std::string& player, const InGameEvent& event);
    /// Oldest first.
    std::vector<InGameEvent> Telemetry(const std::string& player);

private:
    Database& _database;
};

} // namespace quillrun
