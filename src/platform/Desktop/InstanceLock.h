#pragma once

#include "platform/Desktop/FileDescriptor.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quillrun {

/// Makes one process the owner of a data folder, and carries the links of later launches to it through a pipe
/// in that folder which only the same user can open. The lock ends with the process, however that ends.
class InstanceLock {
public:
    /// Takes the folder, or else hands `link` (which may be empty) to its owner and is left without it.
    /// Throws std::runtime_error when it can do neither.
    InstanceLock(const std::filesystem::path& dataFolder, const std::string& link);
    ~InstanceLock();

    bool owned() const { return _owned; }
    /// The link of the oldest later launch not yet taken; empty for a launch without one.
    std::optional<std::string> TakeLaunch();

private:
    void Listen();
    bool HandOver(const std::string& link) const;

    std::filesystem::path _pipePath;
    FileDescriptor _lock;
    FileDescriptor _pipe;
    bool _owned = false;
    /// Links, each ended by a zero byte.
    std::string _received;
};

} // namespace quillrun
