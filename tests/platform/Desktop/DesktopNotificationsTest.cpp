/*
 * Runs two DesktopNotifications objects one after the other over one folder and one set of
 * recorded alerts. The inner scope ends the first before the second opens the folder, so the
 * second stands for the program after a restart.
 */
#include "platform/Desktop/DesktopNotifications.h"

#include "platform/Folders.h"
#include "platform/Headless/RecordedAlerts.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

TEST(DesktopNotificationsTest, TheAnswerOutlastsARestartAndIdsAreNotUsedAgain) {
    const TemporaryFolder folder;
    RecordedAlerts alerts;
    int earlierId = 0;
    {
        DesktopNotifications notifications(alerts, folder.path());
        // NoButton leaves the question unanswered and the permission back at NotRequested, so the
        // second round can ask again; button 0 then allows it.
        for (const int button : {Alerts::NoButton, 0}) {
            EXPECT_EQ(notifications.permission(), NotificationPermission::NotRequested);
            notifications.RequestPermission();
            EXPECT_EQ(notifications.permission(), NotificationPermission::RequestPending);
            alerts.Press(button);
            alerts.DeliverAnswers();
        }
        notifications.RegisterChannel({"chest"});
        earlierId = notifications.Send({.fireTime = INT64_MAX, .channelId = "chest"});
    }
    DesktopNotifications notifications(alerts, folder.path());
    EXPECT_EQ(notifications.permission(), NotificationPermission::Allowed);
    EXPECT_GT(notifications.Send({}), earlierId);
}

} // namespace
} // namespace quillrun
