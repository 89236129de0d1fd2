#include "platform/Desktop/InstanceLock.h"

#include "engine/Core/Console.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <thread>

namespace quillrun {
namespace {

constexpr mode_t OwnerOnly = 0600;
/// An owner that is just starting or just quitting holds the lock without listening.
constexpr int Attempts = 100;
constexpr std::chrono::milliseconds BetweenAttempts{20};

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder, const std::string& link)
    : _pipePath(dataFolder / "links"), _lock(open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!_lock)
        throw std::runtime_error(
            fmt::format("cannot open {}: {}", dataFolder.string(), std::strerror(errno)));
    // Only a write up to this size reaches a pipe in one piece.
    if (link.size() >= PIPE_BUF)
        throw std::runtime_error("the link is too long");

    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // A file system without locks must not keep the player out.
        if (flock(_lock.number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
            _owned = true;
            Listen();
            return;
        }
        if (HandOver(link))
            return;
        std::this_thread::sleep_for(BetweenAttempts);
    }
    throw std::runtime_error(fmt::format("{} is in use by a game that does not answer", dataFolder.string()));
}

InstanceLock::~InstanceLock() {
    if (_pipe)
        unlink(_pipePath.c_str());
}

std::optional<std::string> InstanceLock::TakeLaunch() {
    Fill();
    // Each turn takes bytes away, so this ends with what was read.
    for (;;) {
        const std::size_t end = _received.find('\0');
        // A launch sends its link in one write of less than PIPE_BUF, which the pipe never splits.
        if (_skipping || std::min(end, _received.size()) >= PIPE_BUF) {
            _skipping = end == std::string::npos;
            _received.erase(0, _skipping ? end : end + 1);
            if (_skipping)
                return std::nullopt;
            continue;
        }
        if (end == std::string::npos)
            return std::nullopt;
        std::string link = _received.substr(0, end);
        // Plain launches only raise the window, which once does as well as many times.
        _received.erase(0, link.empty() ? _received.find_first_not_of('\0', end) : end + 1);
        return link;
    }
}

void InstanceLock::Fill() {
    char buffer[PIPE_BUF];
    while (_pipe && _received.size() < MaxBytesKept) {
        const ssize_t count =
            read(_pipe.number(), buffer, std::min(sizeof buffer, MaxBytesKept - _received.size()));
        if (count <= 0)
            return;
        _received.append(buffer, static_cast<std::size_t>(count));
    }
}

void InstanceLock::Listen() {
    unlink(_pipePath.c_str());
    if (mkfifo(_pipePath.c_str(), OwnerOnly) == 0)
        _pipe = FileDescriptor(open(_pipePath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (!_pipe)
        Console::Warning(
            fmt::format("Links cannot reach this game: {}: {}", _pipePath.string(), std::strerror(errno)));
}

bool InstanceLock::HandOver(const std::string& link) const {
    const FileDescriptor pipe(open(_pipePath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    return pipe && write(pipe.number(), link.c_str(), link.size() + 1) > 0;
}

} // namespace quillrun
