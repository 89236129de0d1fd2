/*
 * Feeds scripted device events to Input and checks what each frame reports. Events sent together
 * are spread over as many frames as it takes to show each step, so a press and its release are
 * seen apart. That is why tests send several events first and then step through frames without
 * sending more.
 */
#include "engine/Input/Input.h"

#include "platform/Headless/ScriptedInput.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

using enum TouchPhase;

class InputTest : public testing::Test {
protected:
    /// The phases of the next frame's touches.
    std::vector<TouchPhase> Frame() {
        input.Update(source);
        std::vector<TouchPhase> phases;
        for (const Touch& touch : input.touches())
            phases.push_back(touch.phase);
        return phases;
    }

    ScriptedInput source;
    Input input;
};

TEST_F(InputTest, AFlickWithinOneFrameIsSpreadOverThreeWithItsMovesJoined) {
    source.TouchDown({10, 10});
    source.TouchMove({20, 10});
    source.TouchMove({50, 15});
    source.TouchUp({50, 15});
    source.TouchDown({7, 7});

    EXPECT_EQ(Frame(), std::vector{Began});
    EXPECT_TRUE(input.pointerPressed());
    ASSERT_EQ(Frame(), std::vector{Moved});
    // Both moves are joined into one, from {10, 10} to {50, 15}.
    EXPECT_EQ(input.touches()[0].deltaPosition, (Vec2{40, 5}));
    EXPECT_EQ(Frame(), std::vector{Ended});
    EXPECT_EQ(Frame(), std::vector{Began});
    // The second touch starts only after the first has ended, and with no further event of its own
    // it then stands still.
    ASSERT_EQ(Frame(), std::vector{Stationary});
    EXPECT_EQ(input.touches()[0].deltaPosition, Vec2{});
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUnlessTheFirstHasLifted) {
    source.TouchDown({1, 1}, 0);
    source.TouchDown({2, 2}, 1);
    EXPECT_EQ(Frame(), (std::vector{Began, Began}));
    source.TouchUp({2, 2}, 1);
    EXPECT_EQ(Frame(), (std::vector{Stationary, Ended}));

    input.setMultiTouchEnabled(false);
    source.TouchDown({2, 2}, 1);
    source.TouchMove({3, 3}, 1);
    // Finger 0 is still down, so neither the press nor the move of finger 1 is reported.
    EXPECT_EQ(Frame(), std::vector{Stationary});
    source.TouchUp({1, 1}, 0);
    source.TouchDown({4, 4}, 2);
    EXPECT_EQ(Frame(), std::vector{Ended});
    EXPECT_EQ(Frame(), std::vector{Began});
}

TEST_F(InputTest, TwoQuickPressesAreBothSeen) {
    source.Tap(Key::Escape);
    source.Tap(Key::Escape);
    // Four frames show press, release, press, release; merging the taps would lose one.
    for (const bool down : {true, false, true, false}) {
        Frame();
        EXPECT_EQ(input.backPressed(), down);
        EXPECT_EQ(input.GetKey(Key::Escape), down);
        EXPECT_EQ(input.GetKeyUp(Key::Escape), !down);
    }
}

TEST_F(InputTest, AButtonHeldFromTwoDevicesIsReleasedByTheLast) {
    for (const bool down : {true, true, false}) {
        // The button counts its holders: two presses make two, the first release leaves one, and
        // only the next release lets go.
        source.Send(PadButtonEvent{PadButton::Up, down});
        Frame();
        EXPECT_EQ(input.GetButtonDown(PadButton::Up), down);
        EXPECT_TRUE(input.GetButton(PadButton::Up));
    }
    source.Send(PadButtonEvent{PadButton::Up, false});
    Frame();
    EXPECT_TRUE(input.GetButtonUp(PadButton::Up));
}

TEST_F(InputTest, StickDriftNeitherReadsNorTakesOverFromTheMouse) {
    source.Send(PadAxisEvent{PadAxis::Vertical, -0.1f});
    Frame();
    EXPECT_EQ(input.GetAxis(PadAxis::Vertical), 0);
    EXPECT_FALSE(input.usingPad());

    source.Send(PadAxisEvent{PadAxis::Vertical, -0.8f});
    Frame();
    EXPECT_EQ(input.GetAxis(PadAxis::Vertical), -0.8f);
    EXPECT_TRUE(input.usingPad());

    source.Send(HoverEvent{{5, 5}});
    Frame();
    EXPECT_FALSE(input.usingPad());
}

} // namespace
} // namespace quillrun
