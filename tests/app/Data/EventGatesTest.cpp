/*
 * Checks when events give pickups, light their badges and leave reminders on the device. The
 * fixture sets the clock before the model starts, because the running events follow from the time
 * since EventsEpoch. Tests then open one gate after another, such as tutorial, stages, network or
 * permission, and look at the pickup chances, the badges or the pending notifications.
 */
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "helpers/Notifications/NotificationsHelper.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

using testing::Contains;
using testing::Not;

class EventGatesTest : public ModelTest {
protected:
    /// The season, the league of skulls and the word are running.
    EventGatesTest() { platform.clock().setUtcNow(EventsEpoch + 25 * QvTimeManager::OneHour); }

    /// The delay of what is pending on each channel once the game is in the background.
    std::map<std::string, std::int64_t> Reminders() {
        // Losing the focus is what schedules the reminders and regaining it must clear them, so
        // the delays are read in between.
        engine->SetFocus(false);
        std::map<std::string, std::int64_t> delays;
        for (const auto& [id, notification] : platform.notifications().pending()) {
            // A brace left in the text would be a placeholder that was never filled in.
            EXPECT_EQ((notification.title + notification.text).find('{'), std::string::npos);
            // Keeps the part of the channel id after its last dot: "a.b.chest" becomes "chest".
            // Without a dot, npos + 1 wraps to 0 and the whole id is kept. Of two reminders on one
            // channel, the later one in the map wins.
            delays[notification.channelId.substr(notification.channelId.rfind('.') + 1)] =
                notification.fireTime - now();
        }
        engine->SetFocus(true);
        EXPECT_TRUE(platform.notifications().pending().empty());
        return delays;
    }
};

TEST_F(EventGatesTest, PickupsNeedTheTutorialTheStageAndAConnection) {
    Tune(R"({"stages_to_event_zemra_league":2,"is_need_block_events_with_no_internet":true})");
    StartModel();
    EXPECT_EQ(data().letterChance(), 0);
    data().CompleteTutorial();
    // The limit is tuned to 2 and must be exceeded: two stage entries give no skulls, the third
    // one does.
    progress().stages.resize(2);
    EXPECT_EQ(data().scullsChance(), 0);
    progress().stages.resize(3);
    EXPECT_GT(data().scullsChance(), 0);
    EXPECT_EQ(data().flagChance(), 0) << "The race is on, but the player has not joined it";
    EXPECT_EQ(data().bombChance(), 0) << "The boss comes tomorrow";

    platform.system().setNetworkReachable(false);
    // Losing the connection stops the skulls of the league, while the letters go on.
    EXPECT_EQ(data().scullsChance(), 0);
    EXPECT_GT(data().letterChance(), 0);
}

TEST_F(EventGatesTest, ABrokenCalendarFallsBackToItsDefault) {
    // The text breaks off in the middle. The default calendar has the league running at the
    // fixture's time, so inProgress shows that it was used.
    Tune(R"({"ev_drusk_league_settings":"{\"timestamp\":"})");
    StartPastTutorial();
    EXPECT_TRUE(EventSculls::inProgress());
}

TEST_F(EventGatesTest, SkullsInARunLightTheLeaguesBadgeAgain) {
    StartPastTutorial();
    data().UpdateEventsToVisit();
    EXPECT_THAT(data().eventsToVisit(), Contains(GameState::EventSculls));
    data().VisitEvent(GameState::EventSculls);
    // The run without skulls has to come first, while the badge is still dark from the visit.
    // After a run with skulls it would be lit already and prove nothing.
    for (const int sculls : {0, 2}) {
        BeginRun(GameplayType::Story);
        run().sculls = sculls;
        data().ProcessGameFinish(GameplayResult::Lose);
        data().UpdateEventsToVisit();
        EXPECT_THAT(data().eventsToVisit(), Contains(GameState::EventSculls).Times(sculls > 0 ? 1 : 0));
    }
}

TEST_F(EventGatesTest, RemindersWaitOnlyInTheBackgroundAndWithPermission) {
    using testing::Pair;
    StartPastTutorial();
    // Starts the four-hour wait for the next chest, so that there is something to remind of.
    // Without permission the list is still empty.
    data().RedeemFreeChest();
    EXPECT_THAT(Reminders(), testing::IsEmpty());

    const int& changes = Count(DataManager::OnNotificationChanged);
    NotificationsHelper::Instance().EnableNotifications();
    // The answer to the permission request takes some frames to arrive, so the engine runs until
    // the change is raised.
    ASSERT_TRUE(RunUntil([&] { return changes == 1; }));
    EXPECT_TRUE(data().notificationAsked());
    EXPECT_THAT(Reminders(), testing::IsSupersetOf({Pair("chest", data().timeToNextFreeChest()),
                                                    Pair("offer", data().localOfferTimestamp() - now()),
                                                    Pair("season", EventSeason::timeLeft()),
                                                    Pair("season1", EventSeason::timeLeft() - 14400)}));

    // After two days the chest's four hours are long over, and neither the chest nor the offer
    // gets a reminder.
    Skip(2 * QvTimeManager::OneDay);
    EXPECT_THAT(Reminders(), Not(Contains(testing::Key(testing::AnyOf("chest", "offer")))));
    data().setNotificationsOn(false);
    EXPECT_THAT(Reminders(), testing::IsEmpty());
}

} // namespace
} // namespace quillrun
