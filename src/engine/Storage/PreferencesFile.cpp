/*
 * Reads and writes the preferences table, and decides what happens to a file that gives trouble.
 * Read opens a connection for each try, while Write keeps one open across calls. Two flags link
 * them: _unreadable makes Write move the old file away first, and _unknown makes it refuse.
 */
#include "engine/Storage/PreferencesFile.h"

#include "engine/Core/Console.h"

#include <fmt/format.h>

#include <stdexcept>
#include <thread>

namespace quillrun {

namespace fs = std::filesystem;

PreferencesFile::Entries PreferencesFile::ReadAll() const {
    // The connection ends with this call, even on an error, so it is gone before Read waits or
    // renames the file.
    Database database = Database::OpenForReading(_path);
    // There is no table when the very first write never finished.
    bool hasTable = false;
    database.ForEach("SELECT 1 FROM sqlite_schema", {}, [&](const Database::Row&) { hasTable = true; });

    Entries entries;
    if (hasTable)
        database.ForEach("SELECT key, value FROM preferences", {},
                         [&](const Database::Row& row) { entries.emplace(row.Text(0), row.Text(1)); });
    return entries;
}

PreferencesFile::Entries PreferencesFile::Read() {
    std::error_code ignored;
    // Just a missing file counts as empty without a report. Other problems with the path come up
    // in ReadAll and are handled there.
    if (fs::status(_path, ignored).type() == fs::file_type::not_found)
        return {};
    // Each try already waits a while for a lock of the file's; this waits for one of the whole file.
    constexpr std::chrono::milliseconds Pause{100};
    const auto deadline = std::chrono::steady_clock::now() + _patience;
    for (;;) {
        try {
            return ReadAll();
        } catch (const DatabaseError& error) {
            if (!error.busy()) {
                Console::Error(fmt::format("Cannot read {}: {}", _path.string(), error.what()));
                break;
            }
            // Gives up when the next pause would reach the deadline. With a patience of 250 ms and
            // tries that fail at once, it tries at 0, 100 and 200 ms.
            if (std::chrono::steady_clock::now() + Pause < deadline) {
                std::this_thread::sleep_for(Pause);
                continue;
            }
            Console::Error(fmt::format("Cannot read {}: {}; another program holds it, so it is left as it is",
                                       _path.string(), error.what()));
            // Nothing clears this flag, so writes are refused for as long as this object lives.
            _unknown = true;
            return {};
        } catch (const std::runtime_error& error) {
            Console::Error(fmt::format("Cannot read {}: {}", _path.string(), error.what()));
            break;
        }
    }
    // Set before the attempt, so that if a rename fails Write tries again before it stores
    // anything.
    _unreadable = true;
    try {
        SetAside();
    } catch (const fs::filesystem_error& error) {
        Console::Error(error.what());
    }
    return {};
}

void PreferencesFile::SetAside() {
    std::string aside;
    // Takes the first free number: if "unreadable-1" exists, the file becomes "unreadable-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", _path.string(), number);
    // SQLite looks for the log under the database's own name plus "-wal", so the files keep
    // matching names. The database goes last: if a rename fails, its numbered name is still free,
    // and the next attempt puts the rest beside what has already moved.
    for (const char* suffix : {"-wal", "-shm", ""})
        if (const std::string file = _path.string() + suffix; fs::exists(file))
            fs::rename(file, aside + suffix);
    _unreadable = false;
    Console::Warning(fmt::format("The unreadable preferences are kept as {}", aside));
}

bool PreferencesFile::Write(const Entries& entries, const Keys& changed) {
    if (_unknown) {
        Console::Error(
            fmt::format("Cannot write {}: it was held by another program when the game started, and "
                        "what it holds would be lost",
                        _path.string()));
        return false;
    }
    try {
        if (_unreadable)
            SetAside();
        // After a SetAside the path is free, so this starts a new file.
        Commit(entries, changed);
        return true;
    } catch (const std::runtime_error& error) {
        Console::Error(fmt::format("Cannot write {}: {}", _path.string(), error.what()));
        _writer.reset(); // A file that opened read-only would stay so.
        return false;
    }
}

void PreferencesFile::Commit(const Entries& entries, const Keys& changed) {
    // The first write opens the connection, and later ones reuse it until a failure resets it.
    Database& database = _writer ? *_writer : _writer.emplace(_path);
    database.Transact([&] {
        database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const std::string& key : changed) {
            // With changed keys a and b and an entry for a alone, a is stored and b is deleted.
            if (const auto entry = entries.find(key); entry != entries.end())
                database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, entry->second});
            else
                database.Run("DELETE FROM preferences WHERE key = ?", {key});
        }
    });
}

} // namespace quillrun
