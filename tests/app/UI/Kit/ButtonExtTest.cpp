/*
 * Presses one button by finger, by gamepad and by direct calls, and checks its state, clicks,
 * sounds, badge and focus mark. The fixture counts clicks in a handler and sounds through the
 * platform's audio, so a test can tell a press that was heard from one that also clicked.
 */
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Settings/GameSettings.h"
#include "tests/app/UI/Kit/KitTest.h"

namespace quillrun {
namespace {

using enum ButtonExtState;

class ExtendedButton : public KitTest {
protected:
    ExtendedButton() {
        SoundController::Instance().Initialize(false);
        button.OnClick(canvas, [this] { ++clicks; });
        RunFrames();
    }
    int sounds() { return platform.audio().CountPlayed("ui/button_down"); }
    std::string badge() const {
        // A hidden badge reads as an empty string, so the tests need no separate check for it.
        return button.badge()->active() ? button.badge()->child(0).Get<Label>()->text() : "";
    }

    ButtonExt& button = *AddFilledButton(root, "Play", "str.play");
    int clicks = 0;
};

TEST_F(ExtendedButton, HighlightFollowsTheFingerAndASelectedButtonStaysSelected) {
    for (const auto& [rest, pressed] : {std::pair{Normal, Highlighted}, {Selected, Selected}}) {
        button.setState(rest);
        Press({});
        EXPECT_EQ(button.state(), pressed);
        // Off the button the press is only suspended: coming back highlights it again, and the
        // release there still clicks, once in each pass.
        MoveTo({0, 50});
        EXPECT_EQ(button.state(), rest);
        MoveTo({});
        EXPECT_EQ(button.state(), pressed);
        Release({});
        EXPECT_EQ(button.state(), rest);
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sounds(), 2);
}

TEST_F(ExtendedButton, GamepadPressClicksAfterAMomentUnlessDisabledMeanwhile) {
    button.Activate();
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(clicks, 1);

    button.Activate();
    // Disabling drops the click still waiting from the line above. The press and the tap that
    // follow add neither click nor sound, so the two sounds are those of the first two
    // activations.
    button.setState(Disabled);
    button.Activate();
    Tap({});
    RunSeconds(0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds(), 2);

    button.setState(Selected);
    button.Activate();
    // No time has passed since Activate: a selected button clicks at once.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ExtendedButton, BadgeShowsItsValueOnTheTrailingCorner) {
    // Zero hides the badge, a negative value shows "!", and a selected or disabled button hides
    // even a 7.
    for (const auto& [value, state, shown] : {std::tuple{0, Normal, ""},
                                              {-3, Normal, "!"},
                                              {7, Selected, ""},
                                              {7, Disabled, ""},
                                              {7, Normal, "7"}}) {
        button.setBadgeValue(value);
        button.setState(state);
        EXPECT_EQ(badge(), shown);
    }
    const float x = button.badge()->position().x;
    EXPECT_GT(x, 0);
    Speak("arabic");
    EXPECT_EQ(button.badge()->position().x, -x);
}

TEST_F(ExtendedButton, BlinksUnlessDisabled) {
    button.setBlinkAnimationEnabled(true);
    EXPECT_EQ(button.imgBackground()->material(), GameSettings::blinkAnimationMaterial());
    button.setState(Disabled);
    EXPECT_FALSE(button.imgBackground()->material());
    EXPECT_EQ(button.imgBackground()->color(), Look::Dim);
}

TEST_F(ExtendedButton, FocusMarkShowsOnlyWhileAPadIsInUse) {
    // A point just outside the button's corner, where only the focus mark can colour the black
    // background.
    const Vec2 corner = button.node().worldRect().max() + Vec2{1.5f, 1.5f};
    button.SetActive(true, false);
    platform.input().Tap(PadButton::Up);
    RunFrames(2);
    EXPECT_NE(PixelAt(corner), Bitmap::Black);
    Tap({0, 100});
    EXPECT_EQ(PixelAt(corner), Bitmap::Black);
}

} // namespace
} // namespace quillrun
