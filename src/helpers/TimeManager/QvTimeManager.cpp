/*
 * Corrects the device's clock by network time and runs named timers on the result.
 * UpdateServerTimeStamp starts a query in the background, and its answer comes back to
 * ProcessNewServerTimestamp, which sets the correction, marks the clock ready, carries out the
 * waiting resets and raises the event. A timer is stored as its start moment, so elapsed and
 * remaining times are worked out on demand.
 */
#include "helpers/TimeManager/QvTimeManager.h"

#include "engine/Core/Guarded.h"
#include "engine/Core/Tasks.h"
#include "engine/Device/Clock.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "helpers/TimeManager/Ntp.h"
#include "helpers/TimeManager/QvTimeSettings.h"
#include "helpers/Utils/QvSecurePlayerPrefs.h"

#include <chrono>

namespace quillrun {
namespace {

constexpr std::string_view RealNtpServerTimeKey = "zemra.tm.kdt";

std::string TimerKey(const std::string& name) {
    return "zemra.tm.kts" + name;
}

const Clock& DeviceClock() {
    return Engine::current().platform().clock();
}

int DeviceUnixNow() {
    return Saturated(DeviceClock().unixSeconds());
}

void StoreNow(std::string_view key, int timestamp) {
    QvSecurePlayerPrefs::SetInt(key, timestamp);
    QvSecurePlayerPrefs::Save();
}

} // namespace

DateTime QvTimeManager::UtcNow() {
    return {DeviceClock().utcNow() + *_serverTimeDelta};
}

DateTime QvTimeManager::LocalTime() {
    return {UtcNow().seconds + GmtTimeOffset()};
}

int QvTimeManager::DayOfWeek() {
    return DeviceClock().localDate().weekday;
}

int QvTimeManager::GmtTimeOffset() {
    return DeviceClock().utcOffset();
}

void QvTimeManager::Initialize() {
    // The exchange returns the old flag, so only the first call starts a query.
    if (!std::exchange(_initialized, true))
        UpdateServerTimeStamp();
}

void QvTimeManager::WhenFocusChanges(bool focused) {
    // Focus that arrives before Initialize must not start the first query.
    if (focused && _initialized)
        UpdateServerTimeStamp();
}

void QvTimeManager::UpdateServerTimeStamp() {
    // Real time, since no frames run while the game is in the background.
    const double now = DeviceClock().realTimeSinceStart();
    // The timestamp starts at minus the interval, so a first call at time 0 passes: 0 - (-3) is
    // not below 3.
    if (_updating || now - _updateTimestamp < SecondsBetweenQueries)
        return;
    // Stays set until ProcessNewServerTimestamp clears it, so each way out from here must lead
    // there, or no later query would start.
    _updating = true;
    _updateTimestamp = now;

    const std::shared_ptr<Network> network = Engine::current().platform().network();
    if (!network) // No thread then, so a headless run gets its result in the same frame every time.
        return Tasks::Post(*this, [this] { ProcessNewServerTimestamp(std::nullopt); });

    // The worker may outlive the platform's clock, so it keeps the device's time with a stopwatch of its own.
    using Stopwatch = std::chrono::steady_clock;
    // The captures own what the worker uses: a share of the network, a copy of the settings and
    // the device's time at the start.
    auto query = [network, settings = QvTimeSettings::Instance(), deviceAtStart = DeviceClock().utcNow(),
                  start = Stopwatch::now()]() -> std::optional<Reading> {
        const auto deviceNow = [&] {
            const std::chrono::duration<double> spent = Stopwatch::now() - start;
            return deviceAtStart + spent.count();
        };
        // Declared outside the guard, so a query that fails inside it counts as no answer.
        std::optional<int> server;
        Guarded([&] { server = Ntp::Query(*network, settings, deviceNow); });
        if (!server || *server <= 0)
            return std::nullopt;
        // The device's time is taken right after the answer, so both readings belong to nearly the
        // same moment and the wait does not enter the correction.
        return Reading{*server, DateTimeToUnix({deviceNow()})};
    };
    Tasks::Run(*this, std::move(query),
               [this](std::optional<Reading> answer) { ProcessNewServerTimestamp(answer); });
}

void QvTimeManager::ProcessNewServerTimestamp(std::optional<Reading> answer) {
    const int deviceNow = DeviceUnixNow();
    // A server at 1000 against a device at 940 gives a correction of 60. Without an answer both
    // readings are the device's, so it is 0.
    const Reading reading = answer.value_or(Reading{deviceNow, deviceNow});
    *_serverTimeDelta = static_cast<int>(std::int64_t{reading.serverTimestamp} - reading.deviceTimestamp);
    // Must be set before the delayed resets below, which would otherwise only queue themselves
    // again.
    _updated = true;
    _updating = false;

    // Start-up waits for the event, so it must come even when the encrypted store is unusable.
    Guarded([&] {
        // Written only when later, so the stored time never goes back.
        if (QvSecurePlayerPrefs::GetInt(RealNtpServerTimeKey) < reading.serverTimestamp)
            StoreNow(RealNtpServerTimeKey, reading.serverTimestamp);
        for (const std::string& key : std::exchange(_delayedResetKeys, {}))
            ResetTimestampForKey(key);
    });
    // Comes last, so that listeners find the clock corrected and ready.
    OnTimeManagerUpdated.Raise();
}

void QvTimeManager::ResetTimestampForKey(const std::string& key) {
    if (IsReady())
        StoreNow(TimerKey(key), UnixUtcNow());
    else
        _delayedResetKeys.push_back(key);
}

int QvTimeManager::GetElapsedTimeForKey(const std::string& key) const {
    if (!IsReady())
        return 0;
    if (!QvSecurePlayerPrefs::HasKey(TimerKey(key)))
        return DeviceUnixNow();
    // Subtracts in 64 bits, since two ints can lie further apart than an int can hold. The result
    // is negative when the start lies ahead of the clock.
    return Saturated(std::int64_t{UnixUtcNow()} - QvSecurePlayerPrefs::GetInt(TimerKey(key)));
}

// A positive interval moves the start later and so lengthens the wait. A timer that was never
// started stays so.
void QvTimeManager::ShiftTimestampForKey(const std::string& key, int timeInterval) {
    if (const std::string stored = TimerKey(key); QvSecurePlayerPrefs::HasKey(stored))
        QvSecurePlayerPrefs::SetInt(stored, SaturatingAdd(QvSecurePlayerPrefs::GetInt(stored), timeInterval));
}

int QvTimeManager::FireTimeForKey(const std::string& key, int timeInterval) const {
    const int elapsed = GetElapsedTimeForKey(key);
    // For an interval of 100, 30 elapsed leaves 70 and 130 leaves 0. A start in the future, say -5
    // elapsed, leaves 100 and not 105.
    return elapsed < 0 ? timeInterval : std::max(Saturated(std::int64_t{timeInterval} - elapsed), 0);
}

} // namespace quillrun
