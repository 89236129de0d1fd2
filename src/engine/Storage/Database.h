#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace quillrun {

/// A database file could not be opened, read or written.
class DatabaseError : public std::runtime_error {
public:
    /// `code` is SQLite's result code, extended or not.
    explicit DatabaseError(const std::string& message, int code = 0)
        : std::runtime_error(message), _code(code) {}

    /// Another connection holds the file for now, so that the same call may succeed later.
    bool busy() const;

private:
    int _code;
};

/// One SQLite file, which several processes may share. What a statement or a transaction changes is on the
/// disk when it returns. Every failure throws a DatabaseError.
class Database {
public:
    /// Statement text. Only a literal converts to it, so data can reach a statement only as an argument.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    /// Texts are stored byte for byte, whatever they hold.
    using Argument = std::variant<std::int64_t, double, std::string_view>;
    using Arguments = std::initializer_list<Argument>;

    /// One result row, valid during the visit. A NULL reads as 0 or as the empty text.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : _statement(statement) {}
        std::int64_t Integer(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;

    private:
        sqlite3_stmt* _statement;
    };

    /// Creates the file and its folder when they are missing. An empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);
    /// Opens a file that nobody is writing. It is left exactly as it is, and needs no writable folder or
    /// room there. In a folder that cannot be written, a journal that a killed process left is read from a
    /// private copy, in the system's temporary folder.
    static Database OpenForReading(const std::filesystem::path& file);

    /// Runs one statement, with an argument for each of its parameters.
    void Run(Sql sql, Arguments arguments = {});
    void ForEach(Sql sql, Arguments arguments, const std::function<void(const Row&)>& visit);

    /// Keeps all that `work` changes, or nothing when it throws. Other writers wait meanwhile.
    void Transact(const std::function<void()>& work);

private:
    class PrivateCopy;

    Database() = default;

    void Open(const char* name, int flags);
    void Check(int status) const;

    // Declared first, so that the connection closes before its copy goes.
    std::shared_ptr<const PrivateCopy> _copy;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection{nullptr, nullptr};
};

} // namespace quillrun
