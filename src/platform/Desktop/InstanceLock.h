#pragma once

#include "platform/Desktop/FileDescriptor.h"

#include <climits>
#include <filesystem>
#include <optional>
#include <string>

namespace quillrun {

/// Makes one process the owner of a data folder, and carries the links of later launches to it through a pipe
/// in that folder which only the same user can open. The lock ends with the process, however that ends.
class InstanceLock {
public:
    /// What the owner keeps of the pipe at most. Any process of the user may write there, and as much as it
    /// likes, so the rest waits in the pipe, whose writer then waits too.
    static constexpr std::size_t MaxBytesKept = 8 * PIPE_BUF;
    /// What a frame asks of TakeLaunch at most, so that a flood of launches cannot hold up the frames.
    static constexpr int MostLaunchesPerFrame = 4;

    /// Takes the folder, or else hands `link` (which may be empty) to its owner and is left without it.
    /// Throws std::runtime_error when it can do neither.
    InstanceLock(const std::filesystem::path& dataFolder, const std::string& link);
    ~InstanceLock();

    bool owned() const { return _owned; }
    /// The link of the oldest later launch not yet taken; empty for a launch without one, and once for a run
    /// of those. Reads at most MaxBytesKept from the pipe. Bytes that no launch can have sent are dropped.
    std::optional<std::string> TakeLaunch();

private:
    void Listen();
    void Fill();
    bool HandOver(const std::string& link) const;

    std::filesystem::path _pipePath;
    FileDescriptor _lock;
    FileDescriptor _pipe;
    bool _owned = false;
    /// Links, each ended by a zero byte.
    std::string _received;
    /// The bytes up to the next zero byte belong to a stretch too long for a link.
    bool _skipping = false;
};

} // namespace quillrun
