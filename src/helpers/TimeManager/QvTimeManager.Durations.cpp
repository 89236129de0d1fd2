/*
 * Splits a number of seconds into units and chooses a text key with the numbers that fill it. Both
 * text methods take their parts from SeparateTimeToHMS and leave the wording to the text table.
 */
#include "helpers/TimeManager/QvTimeManager.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

template <class... Numbers>
TimeText Plain(const char* key, Numbers... numbers) {
    return {key, {std::to_string(numbers)...}};
}

// The sign is written apart so that the width counts digits only: -5 gives "-05", where a plain
// width of two would give "-5".
std::string TwoDigits(int number) {
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

} // namespace

// Each remainder drops the larger units before the division: 100000 gives 0 weeks, 1 day, 3 hours,
// 46 minutes and 40 seconds.
TimeParts QvTimeManager::SeparateTimeToHMS(int seconds) {
    return {seconds / OneWeek, seconds % OneWeek / OneDay, seconds % OneDay / OneHour,
            seconds % OneHour / OneMinute, seconds % OneMinute};
}

TimeText QvTimeManager::SeparateTimeToLocalizedString(int seconds) {
    const TimeParts parts = SeparateTimeToHMS(seconds);
    if (parts.weeks > 0)
        return Plain("str.time.wd", parts.weeks, parts.days);
    if (parts.days > 0)
        return Plain("str.time.dh", parts.days, parts.hours);
    if (parts.hours > 0)
        return Plain("str.time.hm", parts.hours, parts.minutes);
    if (parts.minutes > 0)
        return Plain("str.time.ms", parts.minutes, parts.seconds);
    return Plain("str.time.s", parts.seconds);
}

TimeText QvTimeManager::SeparateTimeToShortLocalizedString(int seconds) {
    if (seconds >= OneDay)
        return SeparateTimeToLocalizedString(seconds);
    const TimeParts parts = SeparateTimeToHMS(seconds);
    return {"str.time.hms", {TwoDigits(parts.hours), TwoDigits(parts.minutes), TwoDigits(parts.seconds)}};
}

} // namespace quillrun
