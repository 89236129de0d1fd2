#pragma once

#include <optional>
#include <string>

namespace quillrun {

struct OrvaneError {
    enum Code { Unreachable = 1, StorageFailed, AccessDenied };

    int code = 0;
    std::string message;
};

/// An answer of the games service: data, or the reason why there is none.
template <class T>
struct OrvaneResult {
    std::optional<T> data;
    std::optional<OrvaneError> error;
};

struct CurrentProfile {
    std::string playerId;
    /// The name that the player goes by.
    std::string handle;
    /// A language code, such as "fr"; empty when unknown.
    std::string preferredLanguage;
};

/// Two copies of a blob, neither of which follows from the other.
struct BlobConflict {
    std::string local;
    std::string remote;
};

/// Holds the blob or a conflict; neither when the player has no blob.
struct ReadPlayerBlobResult {
    std::optional<std::string> blob;
    std::optional<BlobConflict> conflict;
};

struct WritePlayerBlobResult {
    std::optional<BlobConflict> conflict;
};

struct StatRecord {
    std::string name;
    int value = 0;

    bool operator==(const StatRecord&) const = default;
};

struct Achievement {
    std::string name;
    bool isLocked = true;
};

enum class OverlayCorner { TopLeft, TopRight };

} // namespace quillrun
