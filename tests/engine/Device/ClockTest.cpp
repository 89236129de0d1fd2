/*
 * Sets a VirtualClock to chosen moments and offsets and checks the local date, weekday included,
 * with Sunday as 0.
 */
#include "platform/Headless/VirtualClock.h"

#include <gtest/gtest.h>

namespace quillrun {

TEST(ClockTest, LocalDateFollowsTheOffsetAcrossMidnight) {
    constexpr double LastHalfHourOfNovember2024 = 1'733'009'400;
    VirtualClock clock(LastHalfHourOfNovember2024, 0);
    EXPECT_EQ(clock.localDate(), (Date{2024, 11, 30, 6}));
    clock.setUtcOffset(3600);
    EXPECT_EQ(clock.localDate(), (Date{2024, 12, 1, 0}));
    // With the offset still at 3600, this is one second before 1970 began.
    clock.setUtcNow(-3601);
    EXPECT_EQ(clock.localDate(), (Date{1969, 12, 31, 3}));
}

} // namespace quillrun
