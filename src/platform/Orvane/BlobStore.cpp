/*
 * Syncs blobs between one device and the cloud through two tables of the same database. Accept
 * only marks a blob as unpublished; Publish and Read then try to bring it to the cloud, which
 * succeeds when the cloud is empty, holds the same blob or still has the version that the device's
 * copy is based on. Otherwise they report a conflict and leave both copies as they are.
 */
#include "platform/Orvane/BlobStore.h"

#include "engine/Storage/Database.h"

namespace quillrun {

BlobStore::BlobStore(Database& database, std::string deviceId)
    : _database(database), _deviceId(std::move(deviceId)) {
    _database.Run("CREATE TABLE IF NOT EXISTS cloud_blobs "
                  "(player TEXT PRIMARY KEY, blob TEXT NOT NULL, version INTEGER NOT NULL)");
    _database.Run("CREATE TABLE IF NOT EXISTS device_blobs "
                  "(device TEXT, player TEXT, blob TEXT NOT NULL, base INTEGER NOT NULL, "
                  "published INTEGER NOT NULL, PRIMARY KEY (device, player))");
}

bool BlobStore::Has(const std::string& player) {
    return CloudCopy(player) || UnpublishedCopy(player);
}

void BlobStore::Accept(const std::string& player, const std::string& blob) {
    // Without a reported conflict the map yields 0 and an existing base stays. Say the copy is
    // based on 3 and a watched conflict reported 5: the base becomes 5, so a cloud still at 5
    // takes the blob as version 6.
    _database.Run("INSERT INTO device_blobs VALUES (?1, ?2, ?3, ?4, 0) "
                  "ON CONFLICT DO UPDATE SET blob = ?3, base = max(base, ?4), published = 0",
                  {_deviceId, player, blob, _conflictVersions[player]});
}

std::optional<BlobConflict> BlobStore::Publish(const std::string& player, bool watched) {
    std::optional<BlobConflict> conflict;
    _database.Transact([&] { conflict = TryToPublish(player, watched); });
    return conflict;
}

ReadPlayerBlobResult BlobStore::Read(const std::string& player) {
    ReadPlayerBlobResult result;
    _database.Transact([&] {
        // An unpublished copy goes first, as Adopt would overwrite it. On a conflict no blob is
        // returned and the device keeps its copy.
        result.conflict = TryToPublish(player, true);
        const std::optional<Copy> cloud = CloudCopy(player);
        if (cloud && !result.conflict) {
            Adopt(player, *cloud);
            result.blob = cloud->blob;
        }
    });
    return result;
}

std::optional<BlobStore::Copy> BlobStore::CloudCopy(const std::string& player) {
    std::optional<Copy> copy;
    _database.ForEach("SELECT blob, version FROM cloud_blobs WHERE player = ?", {player},
                      [&](const Database::Row& row) {
                          copy = Copy{row.Text(0), row.Integer(1)};
                      });
    return copy;
}

std::optional<BlobStore::Copy> BlobStore::UnpublishedCopy(const std::string& player) {
    std::optional<Copy> copy;
    _database.ForEach("SELECT blob, base FROM device_blobs WHERE device = ? AND player = ? AND NOT published",
                      {_deviceId, player}, [&](const Database::Row& row) {
                          // `version` holds the base here, not a version of the copy's own.
                          copy = Copy{row.Text(0), row.Integer(1)};
                      });
    return copy;
}

std::optional<BlobConflict> BlobStore::TryToPublish(const std::string& player, bool watched) {
    const std::optional<Copy> local = UnpublishedCopy(player);
    if (!local)
        return std::nullopt;

    Copy cloud = CloudCopy(player).value_or(Copy{});
    // Published versions start at 1, so 0 stands for no cloud copy.
    const bool cloudIsEmpty = cloud.version == 0;
    // Equal blobs are no conflict, whatever their versions; the device just takes over the cloud's
    // version.
    if (cloudIsEmpty || cloud.blob != local->blob) {
        if (!cloudIsEmpty && cloud.version != local->version) {
            if (watched)
                _conflictVersions[player] = cloud.version;
            // The copy stays unpublished, so the next attempt compares it again.
            return BlobConflict{local->blob, cloud.blob};
        }
        cloud = {local->blob, cloud.version + 1};
        _database.Run("REPLACE INTO cloud_blobs VALUES (?, ?, ?)", {player, cloud.blob, cloud.version});
    }
    Adopt(player, cloud);
    return std::nullopt;
}

void BlobStore::Adopt(const std::string& player, const Copy& cloud) {
    _database.Run("REPLACE INTO device_blobs VALUES (?, ?, ?, ?, 1)",
                  {_deviceId, player, cloud.blob, cloud.version});
}

} // namespace quillrun
