#pragma once

#include "platform/Desktop/NotificationBus.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace quillrun {

/// Shows notifications when they fall due. It has a thread of its own, since the game runs no frames while it
/// is in the background. What is still pending when the game quits is dropped.
class NotificationScheduler {
public:
    void Add(int id, Notification notification, NotificationImportance importance);
    void Cancel(int id);

private:
    struct Pending {
        Notification notification;
        NotificationImportance importance = NotificationImportance::Default;
    };

    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    bool _changed = false;
    std::map<int, Pending> _pending;
    /// Cancelled when no longer pending, so they may be on show.
    std::vector<int> _withdrawn;
    /// Starts with the first notification. Last, so that it stops before the rest goes.
    std::jthread _thread;
};

} // namespace quillrun
