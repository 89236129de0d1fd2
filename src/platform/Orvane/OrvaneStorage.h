#pragma once

#include "engine/Storage/Database.h"
#include "platform/Orvane/BlobStore.h"
#include "platform/Orvane/PlayerRecords.h"

namespace quillrun {

/// The service's database as one device sees it.
struct OrvaneStorage {
    static constexpr std::string_view FileName = "orvane.db";

    /// An empty path keeps everything in memory. Throws a DatabaseError.
    OrvaneStorage(const std::filesystem::path& file, const std::filesystem::path& dataFolder);

    std::string deviceId;
    Database database;
    PlayerRecords records{database};
    BlobStore blobs{database, deviceId};
};

} // namespace quillrun
