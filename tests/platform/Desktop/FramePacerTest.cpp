/*
 * Gives one FramePacer a series of clock times at 50 frames a second and checks when each frame
 * starts and how long it counts.
 */
#include "platform/Desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace quillrun {

using namespace std::chrono_literals;

TEST(FramePacerTest, FramesAreEvenWhenOnTimeAndNeverMadeUpFor) {
    const FramePacer::Moment zero{1h};
    FramePacer pacer;
    const auto expectFrame = [&](std::chrono::milliseconds now, std::chrono::milliseconds start,
                                 double seconds) {
        const FramePacer::Frame frame = pacer.Next(zero + now, 50);
        EXPECT_EQ(frame.start, zero + start) << now.count();
        EXPECT_DOUBLE_EQ(frame.seconds, seconds) << now.count();
    };
    expectFrame(0ms, 0ms, 0.02);
    expectFrame(7ms, 20ms, 0.02);
    // The frame was due at 40, so it starts at once and counts the 100 ms since 20; the next is
    // due at 140.
    expectFrame(120ms, 120ms, 0.1);
    expectFrame(121ms, 140ms, 0.02);
    pacer.Reset();
    expectFrame(9000ms, 9000ms, 0.02);
}

} // namespace quillrun
