/*
 * Presses the switches and buttons of the settings popup and compares what it shows with the saved
 * data and with what the test platform recorded: vibrations, alerts and trips to the system
 * settings. The fixture opens the popup and lets it settle, so it is the top popup when a test
 * begins.
 */
#include "app/UI/Kit/Buttons/ToggleButton.h"
#include "helpers/GameServices/GameServicesManager.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

class SettingsControllerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell().ShowSettings("test");
        Settle();
    }

    static bool ShowsOn(std::string_view name) {
        return shell().topPopup()->Find(name)->Get<ToggleButton>()->on();
    }
};

TEST_F(SettingsControllerTest, EachSwitchChangesItsOwnSettingAndShowsIt) {
    const SaveData& save = SavesManager::saveData();
    // The saved flags say off where the switch says on, so one is expected to be the opposite of
    // the other. Pointers are kept, not values, so that each check reads the save as it is after
    // the tap.
    const std::pair<const char*, const bool*> switches[] = {{"Music", &save.muteMusic},
                                                            {"Sound", &save.muteSound},
                                                            {"Haptic", &save.muteHaptic},
                                                            {"DoubleTap", &save.doubleTapDisabled}};
    for (const auto& [name, off] : switches) {
        // All four switches start on: the first tap turns one off, the second on again.
        for (const bool on : {false, true}) {
            Tap(name);
            EXPECT_EQ(ShowsOn(name), on) << name;
            EXPECT_EQ(*off, !on) << name;
        }
    }
}

/// Turning vibration off is felt as any press is, and no more; turning it on, while the press itself is still
/// muted, is confirmed by a pulse.
TEST_F(SettingsControllerTest, OnlyTurningVibrationOnIsConfirmedByAPulse) {
    // Counts only the pulses of one tap and the half second after it, by difference, so earlier
    // ones don't matter.
    const auto felt = [this](std::string_view name) {
        const std::size_t before = platform.system().vibrations().size();
        Tap(name);
        RunSeconds(0.5f);
        return platform.system().vibrations().size() - before;
    };
    const std::size_t press = felt("Sound");
    ASSERT_GT(press, 0u);
    ASSERT_TRUE(ShowsOn("Haptic"));
    EXPECT_EQ(felt("Haptic"), press) << "turned off";
    ASSERT_FALSE(ShowsOn("Haptic"));
    EXPECT_GT(felt("Haptic"), 0u) << "turned on";
    ASSERT_TRUE(ShowsOn("Haptic"));
}

TEST_F(SettingsControllerTest, NotificationsStayOffUntilTheDeviceAllowsThem) {
    platform.notifications().setPlayerAllows(false);
    Tap("Notifications");
    RunSeconds(2);
    EXPECT_FALSE(ShowsOn("Notifications"));
    Tap("Notifications");
    // One trip to the system settings is expected over both refused presses.
    EXPECT_EQ(platform.notifications().timesSettingsOpened(), 1);
    RunSeconds(2);

    platform.notifications().setPlayerAllows(true);
    Tap("Notifications");
    RunSeconds(2);
    EXPECT_TRUE(ShowsOn("Notifications"));
    Tap("Notifications");
    EXPECT_FALSE(data().notificationsOn());
}

/// The achievements open the games service's own panel once the player is signed in. The service shows no
/// leaderboards, so that press says it failed, or that the device is offline.
TEST_F(SettingsControllerTest, TheGamesServiceButtonsOpenItsPanelOrSayWhy) {
    const auto pressed = [&](std::string_view button) {
        RunSeconds(1);
        const std::size_t before = platform.alerts().shown().size();
        Tap(button);
        RunFrames(2);
        EXPECT_EQ(platform.alerts().shown().size(), before + 1) << button;
        return platform.alerts().shown().back().message;
    };
    ASSERT_FALSE(GameServicesManager::Instance().isAuthenticated());
    EXPECT_EQ(pressed("Achievements"), "Something went wrong");
    GameServicesManager::Instance().Initialize();
    // A panel that opens counts as an alert here too, since pressed expects exactly one more for
    // each press.
    EXPECT_NE(pressed("Achievements"), "Something went wrong");
    EXPECT_EQ(pressed("Leaderboard"), "Something went wrong");
    platform.system().setNetworkReachable(false);
    EXPECT_EQ(pressed("Leaderboard"), "No internet connection");
}

} // namespace
} // namespace quillrun
