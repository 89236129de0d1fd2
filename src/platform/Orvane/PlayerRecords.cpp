#include "platform/Orvane/PlayerRecords.h"

#include "engine/Storage/Database.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillrun {
namespace {

using Row = Database::Row;

/// Never halfway through a character, which would leave the text unreadable.
std::string_view Cut(std::string_view text) {
    constexpr auto IsContinuation = [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    };
    std::size_t length = std::min<std::size_t>(text.size(), PlayerRecords::MaxTelemetryTextBytes);
    while (length > 0 && length < text.size() && IsContinuation(text[length]))
        --length;
    return text.substr(0, length);
}

std::string UnusedId(const std::vector<CurrentProfile>& profiles) {
    for (std::size_t number = profiles.size() + 1;; ++number) {
        std::string id = fmt::format("player-{}", number);
        if (std::ranges::count(profiles, id, &CurrentProfile::playerId) == 0)
            return id;
    }
}

} // namespace

PlayerRecords::PlayerRecords(Database& database) : _database(database) {
    _database.Run("CREATE TABLE IF NOT EXISTS profiles (player TEXT PRIMARY KEY, handle TEXT NOT NULL)");
    _database.Run("CREATE TABLE IF NOT EXISTS devices (device TEXT PRIMARY KEY, player TEXT NOT NULL)");
    _database.Run("CREATE TABLE IF NOT EXISTS stats "
                  "(player TEXT, name TEXT, value INTEGER NOT NULL, PRIMARY KEY (player, name))");
    _database.Run(
        "CREATE TABLE IF NOT EXISTS achievements (player TEXT, name TEXT, PRIMARY KEY (player, name))");
    _database.Run("CREATE TABLE IF NOT EXISTS telemetry "
                  "(player TEXT, kind TEXT, name TEXT, number REAL, type TEXT, detail TEXT)");
}

std::vector<CurrentProfile> PlayerRecords::Profiles() {
    std::vector<CurrentProfile> profiles;
    _database.ForEach("SELECT player, handle FROM profiles ORDER BY rowid", {}, [&](const Row& row) {
        profiles.push_back({row.Text(0), row.Text(1)});
    });
    return profiles;
}

std::string PlayerRecords::DefaultPlayer(const std::string& deviceId) {
    std::string player = UnusedId({});
    _database.ForEach("SELECT player FROM devices WHERE device = ?", {deviceId},
                      [&](const Row& row) { player = row.Text(0); });
    return player;
}

void PlayerRecords::SetDefaultPlayer(const std::string& deviceId, const std::string& player) {
    _database.Run("REPLACE INTO devices VALUES (?, ?)", {deviceId, player});
}

CurrentProfile PlayerRecords::Profile(std::string player) {
    CurrentProfile profile;
    _database.Transact([&] {
        const std::vector<CurrentProfile> profiles = Profiles();
        if (player.empty())
            player = UnusedId(profiles);
        const auto known = std::ranges::find(profiles, player, &CurrentProfile::playerId);
        profile = known != profiles.end()
                      ? *known
                      : CurrentProfile{player, fmt::format("Player {}", profiles.size() + 1)};
        _database.Run("INSERT OR IGNORE INTO profiles VALUES (?, ?)", {player, profile.handle});
    });
    return profile;
}

int PlayerRecords::SubmitStat(const std::string& player, const StatRecord& record) {
    int best = 0;
    _database.ForEach("INSERT INTO stats VALUES (?1, ?2, ?3) "
                      "ON CONFLICT DO UPDATE SET value = max(value, ?3) RETURNING value",
                      {player, record.name, std::int64_t{record.value}},
                      [&](const Row& row) { best = static_cast<int>(row.Integer(0)); });
    return best;
}

std::vector<StatRecord> PlayerRecords::Stats(const std::string& player) {
    std::vector<StatRecord> stats;
    _database.ForEach("SELECT name, value FROM stats WHERE player = ? ORDER BY rowid", {player},
                      [&](const Row& row) {
                          stats.push_back({row.Text(0), static_cast<int>(row.Integer(1))});
                      });
    return stats;
}

void PlayerRecords::Unlock(const std::string& player, const std::string& achievement) {
    _database.Run("INSERT OR IGNORE INTO achievements VALUES (?, ?)", {player, achievement});
}

std::vector<std::string> PlayerRecords::Achievements(const std::string& player) {
    std::vector<std::string> names;
    _database.ForEach("SELECT name FROM achievements WHERE player = ? ORDER BY rowid", {player},
                      [&](const Row& row) { names.push_back(row.Text(0)); });
    return names;
}

void PlayerRecords::Log(const std::string& player, const InGameEvent& event) {
    _database.Transact([&] {
        _database.Run(
            "INSERT INTO telemetry VALUES (?, ?, ?, ?, ?, ?)",
            {player, Cut(event.kind), Cut(event.name), event.number, Cut(event.type), Cut(event.detail)});
        _database.Run("DELETE FROM telemetry WHERE rowid <= last_insert_rowid() - ?",
                      {std::int64_t{MaxTelemetryEvents}});
    });
}

std::vector<InGameEvent> PlayerRecords::Telemetry(const std::string& player) {
    std::vector<InGameEvent> events;
    _database.ForEach(
        "SELECT kind, name, number, type, detail FROM telemetry WHERE player = ? ORDER BY rowid", {player},
        [&](const Row& row) {
            events.push_back({row.Text(0), row.Text(1), row.Real(2), row.Text(3), row.Text(4)});
        });
    return events;
}

} // namespace quillrun
