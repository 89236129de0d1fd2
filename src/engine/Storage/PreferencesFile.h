#pragma once

#include "engine/Storage/Database.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace quillrun {

/// The SQLite file behind Preferences. It is made by the first write, and a write is one durable transaction,
/// so a process killed in the middle leaves the old contents or the new.
class PreferencesFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    explicit PreferencesFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// A file that cannot be read is reported, counts as empty, and is set aside rather than overwritten.
    Entries Read();
    /// Stores the changed keys, deleting those that `entries` lacks. A failure is reported and answers false.
    bool Write(const Entries& entries, const Keys& changed);

private:
    Entries ReadAll() const;
    void Commit(const Entries& entries, const Keys& changed);
    void SetAside();

    std::filesystem::path _path;
    std::optional<Database> _writer;
    bool _unreadable = false;
};

} // namespace quillrun
