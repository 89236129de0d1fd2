/*
 * Brings up the main screen and holds its two trial buttons against the event controllers that
 * decide whether they show.
 */
#include "app/Events/EventMask/EventHolidayController.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/Events/EventMask/EventNewMasksController.h"
#include "tests/app/UI/Main/MainScreenTest.h"

namespace quillrun {
namespace {

using TrialButtonsTest = MainScreenTest;

TEST_F(TrialButtonsTest, TheTrialButtonsShowOnlyWhileTheirTrialsRun) {
    Arrive();
    RunFrames(2);
    for (const char* name : {"TrialMask", "TrialHoliday"}) {
        const Node* button = shell().activeScreen()->node().Find(name);
        ASSERT_NE(button, nullptr) << name;
    }
    // One button stands for two events, so either being active is enough to show it.
    const bool maskTrial =
        EventNewMasksController::Instance().isActive() || EventMaskController::Instance().isActive();
    EXPECT_EQ(Find("TrialMask").activeSelf(), maskTrial);
    EXPECT_EQ(Find("TrialHoliday").activeSelf(), EventHolidayController::Instance().isActive());
    // Makes the check above demand a hidden button, not mere agreement.
    EXPECT_FALSE(EventHolidayController::Instance().isActive());
}

} // namespace
} // namespace quillrun
