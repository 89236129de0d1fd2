/*
 * Keeps pending notifications in a map and lets one worker thread show them at their time. Add and
 * Cancel change the shared state under the mutex, set _changed and wake the worker. Run takes what
 * is due and what is withdrawn under the lock, then talks to the bus without it.
 */
#include "platform/Desktop/NotificationScheduler.h"

#include <chrono>
#include <utility>

namespace quillrun {
namespace {

using WallClock = std::chrono::system_clock;

} // namespace

void NotificationScheduler::Add(int id, Notification notification, NotificationImportance importance) {
    const std::scoped_lock lock(_mutex);
    _pending[id] = {std::move(notification), importance};
    _changed = true;
    _wake.notify_one();
    // The new thread's first step is to take the mutex, so it waits until this call is done.
    if (!_thread.joinable())
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void NotificationScheduler::Cancel(int id) {
    const std::scoped_lock lock(_mutex);
    // Nothing pending means it was perhaps handed to the worker. Without a thread nothing was ever
    // shown, so there is nothing to withdraw.
    if (_pending.erase(id) == 0 && _thread.joinable())
        _withdrawn.push_back(id);
    _changed = true;
    _wake.notify_one();
}

void NotificationScheduler::Run(const std::stop_token& stop) {
    // Far times are reached in steps, which keeps them within the range of the clock's ticks.
    constexpr std::int64_t LongestSleepSeconds = 86'400;

    NotificationBus bus;
    std::map<int, std::uint32_t> desktopIds;
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        // Cleared in the same locked stretch that reads the state. A change made during the bus
        // calls sets it again, and the wait below then returns at once.
        _changed = false;
        const std::int64_t now = WallClock::to_time_t(WallClock::now());
        std::int64_t next = now + LongestSleepSeconds;
        std::map<int, Pending> due;
        std::erase_if(_pending, [&](const auto& entry) {
            const std::int64_t fireTime = entry.second.notification.fireTime;
            // With now at 1000, a time of 1000 is due, while 1060 stays and brings the next waking
            // forward to 1060.
            if (fireTime > now)
                next = std::min(next, fireTime);
            else
                due.insert(entry);
            return fireTime <= now;
        });
        const std::vector<int> withdrawn = std::exchange(_withdrawn, {});
        // Bus calls can block, and Add and Cancel should not have to wait for them.
        lock.unlock();

        // Withdrawals go first, so that an id cancelled and then added again loses its old
        // notification and not the new one.
        for (const int id : withdrawn) {
            if (const auto shown = desktopIds.extract(id))
                bus.Close(shown.mapped());
        }
        for (const auto& [id, pending] : due) {
            if (const auto desktopId = bus.Show(pending.notification, pending.importance))
                desktopIds[id] = *desktopId;
        }

        lock.lock();
        _wake.wait_until(lock, stop, WallClock::from_time_t(next), [this] { return _changed; });
    }
}

} // namespace quillrun
