#pragma once

#include "engine/Device/GamesServiceTypes.h"

#include <cstdint>
#include <map>

namespace quillrun {

class Database;

/// One device's view of the players' blobs. Beside the cloud's copy, which has a version, the store keeps the
/// copy that each device last wrote or read, with the version that it is based on. A device's copy replaces
/// the cloud's only when it is based on the cloud's present version; otherwise the two are in conflict.
class BlobStore {
public:
    BlobStore(Database& database, std::string deviceId);

    bool Has(const std::string& player);

    /// Keeps a blob as this device's copy, to be published by the next `Publish` or `Read`.
    void Accept(const std::string& player, const std::string& blob);
    /// Brings this device's copy to the cloud. `watched` tells whether the game will see a conflict: one that
    /// it sees lets the next accepted blob replace the cloud's copy, as the player's choice.
    std::optional<BlobConflict> Publish(const std::string& player, bool watched);
    ReadPlayerBlobResult Read(const std::string& player);

    /// From now on a write no longer counts as the answer to a conflict reported earlier.
    void ForgetConflicts() { _conflictVersions.clear(); }

private:
    struct Copy {
        std::string blob;
        std::int64_t version = 0;
    };

    std::optional<Copy> CloudCopy(const std::string& player);
    std::optional<Copy> UnpublishedCopy(const std::string& player);
    std::optional<BlobConflict> TryToPublish(const std::string& player, bool watched);
    void Adopt(const std::string& player, const Copy& cloud);

    Database& _database;
    std::string _deviceId;
    /// The cloud version of each reported conflict. Not stored: a question left open is asked again.
    std::map<std::string, std::int64_t> _conflictVersions;
};

} // namespace quillrun
