#include "engine/Storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>

namespace quillrun {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const Database::Argument& argument) {
    if (const auto* integer = std::get_if<std::int64_t>(&argument))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&argument))
        return sqlite3_bind_double(statement, index, *real);
    const auto text = std::get<std::string_view>(argument);
    // An empty view may have no address, which would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file://";
    for (const char c : std::filesystem::absolute(file).string())
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02x}", static_cast<int>(c))
                                                : std::string(1, c);
    return uri;
}

/// A journal is read through a shared index beside it. Where that index cannot be written, SQLite keeps one
/// of its own in memory and cannot take part in the locking that the file's other users follow: under
/// contention it gives up with SQLITE_PROTOCOL.
bool SharedIndexWritable(const std::filesystem::path& file) {
    const std::filesystem::path index = file.string() + "-shm";
    std::error_code missing;
    if (std::filesystem::exists(index, missing))
        return access(index.c_str(), R_OK | W_OK) == 0;
    return access(file.parent_path().empty() ? "." : file.parent_path().c_str(), W_OK) == 0;
}

} // namespace

bool DatabaseError::busy() const {
    const int primary = _code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_PROTOCOL;
}

/// A folder of its own holding a copy of a database and its journal, removed with the last connection to it.
class Database::PrivateCopy {
public:
    explicit PrivateCopy(const std::filesystem::path& file) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillrun-read-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw DatabaseError(fmt::format("cannot make a folder to read a copy of {}", file.string()));
        _folder = pattern;
        try {
            // The journal first: a page that a checkpoint moved on meanwhile is then found in the file.
            std::filesystem::copy_file(file.string() + "-wal", this->file().string() + "-wal");
            std::filesystem::copy_file(file, this->file());
        } catch (const std::filesystem::filesystem_error& error) {
            Remove();
            throw DatabaseError(error.what());
        }
    }
    ~PrivateCopy() { Remove(); }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    std::filesystem::path file() const { return _folder / "copy.db"; }

private:
    void Remove() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    std::filesystem::path _folder;
};

std::int64_t Database::Row::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

double Database::Row::Real(int column) const {
    return sqlite3_column_double(_statement, column);
}

std::string Database::Row::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, column)) : std::string();
}

Database::Database(const std::filesystem::path& file) {
    // A folder that cannot be made shows as a file that cannot be opened.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    Open(file.empty() ? ":memory:" : file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    // Our files hold a few dozen pages, which the system caches as well. The default cache of 2 MiB would
    // grow with the file for as long as the game runs; this bound is reached within minutes and then holds.
    Run("PRAGMA cache_size = -64");
}

Database Database::OpenForReading(const std::filesystem::path& file) {
    // Only a journal that a killed process left behind calls for the shared index, which must be written.
    const bool hasJournal = std::filesystem::exists(file.string() + "-wal");
    Database database;
    if (hasJournal && !SharedIndexWritable(file)) {
        try {
            database._copy = std::make_shared<const PrivateCopy>(file);
            database.Open(database._copy->file().c_str(), SQLITE_OPEN_READWRITE);
            return database;
        } catch (const DatabaseError&) {
            // Without room for a copy, the file is read where it is, which works but for the contention.
            database._connection.reset();
            database._copy.reset();
        }
    }
    database.Open((FileUri(file) + (hasJournal ? "" : "?immutable=1")).c_str(),
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return database;
}

void Database::Open(const char* name, int flags) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(name, &connection, flags, nullptr);
    _connection = {connection, sqlite3_close};
    Check(status);
    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
}

void Database::Run(Sql sql, Arguments arguments) {
    ForEach(sql, arguments, [](const Row&) {});
}

void Database::ForEach(Sql sql, Arguments arguments, const std::function<void(const Row&)>& visit) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.text, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    for (const Argument& argument : arguments)
        Check(Bind(prepared, ++index, argument));

    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW)
        visit(Row(prepared));
    Check(status);
}

void Database::Transact(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so this may fail too; the first error is the one to tell.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(_connection.get()), status);
}

} // namespace quillrun
