/*
 * Turns Unix seconds into calendar days and reads the process's time zone through localtime_r.
 */
#include "engine/Device/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace quillrun {

Date Date::FromSeconds(std::int64_t seconds) {
    // Flooring keeps negative counts on the right day: -1 falls on the day before the epoch, where
    // truncation would give the epoch's own.
    const auto day =
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{seconds}});
    const std::chrono::year_month_day date{day};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .weekday = static_cast<int>(std::chrono::weekday{day}.c_encoding())};
}

std::int64_t Clock::unixSeconds() const {
    // Rounds down, so -0.5 gives -1; a cast alone would give 0.
    return static_cast<std::int64_t>(std::floor(utcNow()));
}

int Clock::SystemUtcOffset(std::int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm local{};
    // A time that cannot be converted counts as UTC.
    return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

} // namespace quillrun
