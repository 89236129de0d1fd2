/*
 * Derives the latest start, the next one and the number of periods passed from a first start and a
 * period. The sums are done in 64 bits and narrowed only as they leave.
 */
#include "app/Events/EventInfo.h"

#include "app/Events/EventTime.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

std::int64_t FirstStart(const EventInfo& info, bool localize) {
    // 0 skips the shift, so that a missing calendar stays 0 instead of becoming a time zone
    // offset.
    return localize && info.timestamp != 0 ? EventTime::Localized(info.timestamp) : info.timestamp;
}

/// 0 for an event that happens once, or never.
std::int64_t Period(const EventInfo& info) {
    return info.timestamp == 0 ? 0 : EventTime::Days(std::max(info.periodDays, 0));
}

std::int64_t Index(const EventInfo& info, bool localize) {
    const std::int64_t elapsed = EventTime::Now() - FirstStart(info, localize);
    // Taking 1 off keeps a start strictly before now: at exactly one period elapsed the index is
    // still 0, a second later it is 1.
    return elapsed > 0 && Period(info) > 0 ? (elapsed - 1) / Period(info) : 0;
}

std::int64_t Start(const EventInfo& info, bool localize) {
    return FirstStart(info, localize) + Index(info, localize) * Period(info);
}

} // namespace

int EventInfo::duration() const {
    return Saturated(EventTime::Days(durationDays));
}

int EventInfo::period() const {
    return Saturated(EventTime::Days(periodDays));
}

int EventInfo::discountPeriod() const {
    return Saturated(EventTime::Days(discountDays));
}

int EventInfo::CalculateStartTimestamp(bool localize) const {
    return Saturated(Start(*this, localize));
}

int EventInfo::CalculateNextTimestamp(bool localize) const {
    const std::int64_t start = Start(*this, localize);
    // A first start still ahead is itself the next one. A one-time event has period 0, so its past
    // start comes back unchanged.
    return Saturated(start < EventTime::Now() ? start + Period(*this) : start);
}

int EventInfo::CalculateEventIndex(bool localize) const {
    return Saturated(Index(*this, localize));
}

std::string EventInfo::ToString() const {
    return fmt::format("start: {}, duration days: {}, period days: {}", timestamp, durationDays, periodDays);
}

} // namespace quillrun
