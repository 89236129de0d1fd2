/*
 * Runs the notifications helper against recorded device notifications and checks what gets
 * scheduled, which channels exist and how the player is asked for permission. Launch restarts the
 * engine, subscribes to the helper's events and initializes it, so calling it again plays a later
 * start of the app. The events are collected as words in one list, which shows their order across
 * all three sources.
 */
#include "helpers/Notifications/NotificationsHelper.h"

#include "engine/Device/System.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;

struct NotificationsHelperTest : EngineTest {
    // Asks for the instance at every call, so that no reference is carried across a restart of the
    // engine.
    static NotificationsHelper& helper() { return NotificationsHelper::Instance(); }

    // Subscribes before Initialize, so that events from the start itself are heard too. The list
    // of heard events is not cleared by a further launch.
    void Launch() {
        RestartEngine();
        NotificationsHelper::OnNotificationPopupOpened.Subscribe(helper(),
                                                                 [this] { heard.emplace_back("opened"); });
        NotificationsHelper::OnNotificationPopupClosed.Subscribe(helper(),
                                                                 [this] { heard.emplace_back("closed"); });
        NotificationsHelper::OnNotificationsStateChanged.Subscribe(
            helper(), [this] { heard.emplace_back(helper().notificationsEnabled() ? "on" : "off"); });
        helper().Initialize({{"chest", "Free Chest"}, {"offer", "Special Offer"}});
    }

    RecordedNotifications& device = platform.notifications();
    std::vector<std::string> heard;
};

TEST_F(NotificationsHelperTest, AChannelHoldsOneReminderAndALaunchClearsThem) {
    Launch();
    // Nothing may be scheduled before permission is given, and a delay of 0 is dropped as well.
    helper().ScheduleNotification("Forbidden", "", 60, "chest");
    device.setPermission(NotificationPermission::Allowed);
    helper().ScheduleNotification("Past", "", 0, "chest");
    helper().ScheduleNotification("First", "", 60, "offer");
    // Takes the place of "First", because a channel holds one reminder. What is left is due 90
    // seconds from now, not 60.
    helper().ScheduleNotification("Second", "Text", 90, "offer");
    EXPECT_THAT(
        device.pending(),
        ElementsAre(testing::Pair(helper().NotificationId("offer"),
                                  testing::FieldsAre("Second", "Text", platform.clock().unixSeconds() + 90,
                                                     "icon_0", System::appIdentifier() + ".channel.offer"))));

    Launch();
    EXPECT_TRUE(device.pending().empty());
    // The id belongs to the pending reminder; once that is cleared the channel answers -1.
    EXPECT_EQ(helper().NotificationId("offer"), -1);
}

TEST_F(NotificationsHelperTest, WithoutChannelsThereIsADefaultOne) {
    helper().Initialize({});
    // The second call comes too late to add "chest", so the default channel remains the only one.
    helper().Initialize({{"chest"}});
    EXPECT_THAT(device.channels(), ElementsAre(testing::Key(System::appIdentifier() + ".channel")));
}

TEST_F(NotificationsHelperTest, ThePlayerIsAskedOnceAndThenSentToTheSettings) {
    Launch();
    device.setPlayerAllows(false);
    helper().EnableNotifications();
    // Long enough for the popup to open and close, but the "off" of the refusal is not heard yet.
    RunSeconds(0.4f);
    EXPECT_THAT(heard, ElementsAre("opened", "closed"));
    RunSeconds(0.3f);
    EXPECT_EQ(device.timesSettingsOpened(), 0);

    device.setPlayerAllows(true);
    // The popup does not come a second time: the list gains only "off" and "on", and the settings
    // open once.
    helper().EnableNotifications();
    RunSeconds(2);
    EXPECT_THAT(heard, ElementsAre("opened", "closed", "off", "on"));
    EXPECT_EQ(device.timesSettingsOpened(), 1);
}

TEST_F(NotificationsHelperTest, AFlowCutShortByQuittingEndsAfterTheNextLaunch) {
    // Set before the launch and not after it: the state has to survive the restart, as if the app
    // had quit with the popup open.
    helper().setRegistrationState(NotificationsHelper::NotificationsRegistrationState::InProgress);
    Launch();
    RunSeconds(0.6f);
    // The interrupted flow is brought to its end without a new popup. As no permission was given,
    // the result is "off".
    EXPECT_THAT(heard, ElementsAre("off"));
    EXPECT_EQ(helper().registrationState(), NotificationsHelper::NotificationsRegistrationState::Processed);
}

} // namespace
} // namespace quillrun
