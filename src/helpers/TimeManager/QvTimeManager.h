#pragma once

#include "engine/Math/Saturating.h"
#include "helpers/Singleton/QvSingleton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quillrun {

/// A moment on some wall clock, as seconds since 1970-01-01 00:00 on that clock.
struct DateTime {
    double seconds = 0;
};

/// A duration in whole units.
struct TimeParts {
    int weeks = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// A duration as a key of the text table and the parameters of that text.
struct TimeText {
    std::string key;
    std::vector<std::string> parameters;

    bool operator==(const TimeText&) const = default;
};

/// The game's clock: the device's, corrected by network time at the start and on every return of focus. Every
/// stored or compared time is UnixUtcNow. Until the first result, and without a network, the correction is 0.
class QvTimeManager : public QvSingleton<QvTimeManager> {
public:
    static constexpr int OneMinute = 60;
    static constexpr int OneHour = 60 * OneMinute;
    static constexpr int OneDay = 24 * OneHour;
    static constexpr int OneWeek = 7 * OneDay;

    /// Raised each time a query has ended, whether or not a server answered.
    static inline const ClassSignal<> OnTimeManagerUpdated;

    static DateTime UtcNow();
    static DateTime LocalTime();
    static int UnixUtcNow() { return DateTimeToUnix(UtcNow()); }
    /// The number of the local day.
    static int Days() { return DateTimeToUnix(LocalTime()) / OneDay; }
    /// By the device's own date, uncorrected. Sunday is 0.
    static int DayOfWeek();
    /// The start of this week's Sunday, in seconds of the local clock.
    static int CurrentWeekTimestamp() { return Saturated(std::int64_t{Days() - DayOfWeek()} * OneDay); }
    /// Seconds that local time is ahead of UTC.
    static int GmtTimeOffset();

    /// Times stay 32-bit, as the saves have them: a moment beyond that range reads as its nearest end, and a
    /// clock that reads no number at all as 1970.
    static int DateTimeToUnix(DateTime date) {
        if (std::isnan(date.seconds))
            return 0;
        constexpr double Earliest = std::numeric_limits<int>::min();
        constexpr double Latest = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp(date.seconds, Earliest, Latest));
    }
    static DateTime DateTimeFromUnix(int seconds) { return {static_cast<double>(seconds)}; }

    static TimeParts SeparateTimeToHMS(int seconds);
    /// The two largest units.
    static TimeText SeparateTimeToLocalizedString(int seconds);
    /// The same from a day up; below that, hours, minutes and seconds of two digits each.
    static TimeText SeparateTimeToShortLocalizedString(int seconds);

    void Initialize();
    /// Starts a query, unless one is running or the last has only just begun.
    void UpdateServerTimeStamp();
    /// Whether a query has ended, so that stored times may be compared with the clock.
    bool IsReady() const { return _updated; }

    /// Starts a named timer, which is kept in the encrypted preferences. Waits until the clock is ready.
    void ResetTimestampForKey(const std::string& key);
    /// 0 until the clock is ready; a timer that was never started has run since 1970.
    int GetElapsedTimeForKey(const std::string& key) const;
    void ShiftTimestampForKey(const std::string& key, int timeInterval);
    /// The seconds left until the timer has run for the interval.
    int FireTimeForKey(const std::string& key, int timeInterval) const;

protected:
    void WhenFocusChanges(bool focused) override;

private:
    static constexpr double SecondsBetweenQueries = 3;

    /// What the two clocks read at one moment.
    struct Reading {
        int serverTimestamp;
        int deviceTimestamp;
    };

    void ProcessNewServerTimestamp(std::optional<Reading> answer);

    /// Outlives the instance, so that times written at shutdown are still corrected.
    static inline const EngineLocal<int> _serverTimeDelta;

    bool _initialized = false;
    bool _updated = false;
    bool _updating = false;
    double _updateTimestamp = -SecondsBetweenQueries;
    std::vector<std::string> _delayedResetKeys;
};

} // namespace quillrun
