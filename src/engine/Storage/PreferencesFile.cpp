#include "engine/Storage/PreferencesFile.h"

#include "engine/Core/Console.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quillrun {

namespace fs = std::filesystem;

PreferencesFile::Entries PreferencesFile::ReadAll() const {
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
    if (fs::status(_path, ignored).type() == fs::file_type::not_found)
        return {};
    try {
        return ReadAll();
    } catch (const std::runtime_error& error) {
        Console::Error(fmt::format("Cannot read {}: {}", _path.string(), error.what()));
    }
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
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", _path.string(), number);
    for (const char* suffix : {"-wal", "-shm", ""})
        if (const std::string file = _path.string() + suffix; fs::exists(file))
            fs::rename(file, aside + suffix);
    _unreadable = false;
    Console::Warning(fmt::format("The unreadable preferences are kept as {}", aside));
}

bool PreferencesFile::Write(const Entries& entries, const Keys& changed) {
    try {
        if (_unreadable)
            SetAside();
        Commit(entries, changed);
        return true;
    } catch (const std::runtime_error& error) {
        Console::Error(fmt::format("Cannot write {}: {}", _path.string(), error.what()));
        _writer.reset(); // A file that opened read-only would stay so.
        return false;
    }
}

void PreferencesFile::Commit(const Entries& entries, const Keys& changed) {
    Database& database = _writer ? *_writer : _writer.emplace(_path);
    database.Transact([&] {
        database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const std::string& key : changed) {
            if (const auto entry = entries.find(key); entry != entries.end())
                database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, entry->second});
            else
                database.Run("DELETE FROM preferences WHERE key = ?", {key});
        }
    });
}

} // namespace quillrun
