#pragma once

#include "engine/Storage/Database.h"

#include <chrono>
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

    /// How long a read waits, all in all, for a file that another program holds.
    static constexpr std::chrono::milliseconds Patience{10'000};

    explicit PreferencesFile(std::filesystem::path path, std::chrono::milliseconds patience = Patience)
        : _path(std::move(path)), _patience(patience) {}

    /// A file that cannot be read is reported, counts as empty, and is set aside rather than overwritten. One
    /// that another program holds is waited for and read again; if it is still held after the patience, it is
    /// reported, counts as empty, and is left as it is: no write goes to it.
    Entries Read();
    /// Stores the changed keys, deleting those that `entries` lacks. A failure is reported and answers false.
    bool Write(const Entries& entries, const Keys& changed);

private:
    Entries ReadAll() const;
    void Commit(const Entries& entries, const Keys& changed);
    void SetAside();

    std::filesystem::path _path;
    std::chrono::milliseconds _patience;
    std::optional<Database> _writer;
    bool _unreadable = false;
    /// The file was held by another program when it was read, so its entries are not known.
    bool _unknown = false;
};

} // namespace quillrun
