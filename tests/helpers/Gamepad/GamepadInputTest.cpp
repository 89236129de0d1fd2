/*
 * Feeds taps, stick events and joystick names into the platform's input and reads them back
 * through the static getters of GamepadInput. Keys and sticks need Initialize first, and the
 * getters change only as frames run. Whether a pad is connected is found by polling, so those
 * tests let simulated seconds pass and check when a change is noticed.
 */
#include "helpers/Gamepad/GamepadInput.h"

#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using GamepadInputTest = EngineTest;

TEST_F(GamepadInputTest, EachKeyReadsItsOwnButtonOnceInitialized) {
    platform.input().Tap(PadButton::A);
    RunFrames();
    EXPECT_FALSE(GamepadInput::GetKey(GamepadKey::A));
    // Lets the tap run out, so that it cannot be taken for the first one in the loop.
    RunFrames();

    GamepadInput::Instance().Initialize();
    // The position is the GamepadKey and the entry is the PadButton that it reads: key 1 reads
    // button 4, key 5 reads button 14.
    const int buttons[] = {0, 4, 5, 6, 7, 14, 13, 15, 12, 8, 9, 10, 11};
    for (int index = 0; const int button : buttons) {
        const auto key = static_cast<GamepadKey>(index++);
        platform.input().Tap(static_cast<PadButton>(button));
        RunFrames();
        // A tap is down and held in its first frame, and in the next one it is up and no longer
        // held.
        EXPECT_TRUE(GamepadInput::GetKeyDown(key) && GamepadInput::GetKey(key)) << button;
        RunFrames();
        EXPECT_TRUE(GamepadInput::GetKeyUp(key) && !GamepadInput::GetKey(key)) << button;
    }
}

TEST_F(GamepadInputTest, PollsSpreadOutUpTo64SecondsAndStartOverAfterAChange) {
    GamepadInput& gamepad = GamepadInput::Instance();
    std::vector<long> changes;
    GamepadInput::OnStateChanged.Subscribe(gamepad, [&] { changes.push_back(std::lround(Time::now())); });
    gamepad.Initialize();
    gamepad.Initialize();

    RunSeconds(10);
    platform.input().setJoystickNames({"Pad"});
    RunSeconds(5.5f);
    EXPECT_TRUE(gamepad.connected());
    platform.input().setJoystickNames({"Pad", "Second pad"});
    RunSeconds(130);
    platform.input().setJoystickNames({});
    RunSeconds(70);
    EXPECT_FALSE(gamepad.connected());
    // The waits double from 1 second: polls at 1, 3, 7 and 15 find the pad plugged in at 10. The
    // change resets the wait, so the second pad is seen at 16. Waits of 1 to 64 then add up to
    // 127, and the wait stays at 64, so the unplugging at 145.5 is seen at 207.
    EXPECT_THAT(changes, testing::ElementsAre(15, 16, 16 + 127 + 64));
}

TEST_F(GamepadInputTest, SticksGiveDirectionsAndTheRightOneDependsOnThePad) {
    platform.input().setJoystickNames({"Pad"});
    GamepadInput::Instance().Initialize();
    EXPECT_EQ(GamepadInput::StickAxesLeft(), Vec2{});

    platform.input().Send(PadAxisEvent{PadAxis::Horizontal, -0.5f});
    platform.input().Send(PadAxisEvent{PadAxis::RightVertical, 0.5f});
    platform.input().setJoystickNames({"An Xbox Wireless Controller"});
    RunSeconds(2);
    // Half a push gives a whole -1: the getters return directions, not strengths.
    EXPECT_EQ(GamepadInput::StickAxesLeft(), (Vec2{-1, 0}));
    EXPECT_EQ(GamepadInput::StickAxesRight(), (Vec2{0, -1}))
        << "the name is read only when the count changes";

    platform.input().setJoystickNames({"An Xbox Wireless Controller", "Pad"});
    RunSeconds(2);
    // The count went from one to two, so the names are read again and the same push now points the
    // other way.
    EXPECT_EQ(GamepadInput::StickAxesRight(), (Vec2{0, 1}));
}

} // namespace
} // namespace quillrun
