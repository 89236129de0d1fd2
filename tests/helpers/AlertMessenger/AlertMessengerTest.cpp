/*
 * Moves the platform's clock by hand and answers recorded alerts by button index, to check when a
 * message shows, how it is translated, and when the update prompt comes back. Press runs frames
 * after each answer, so a reopened prompt is already there for the next check.
 */
#include "helpers/AlertMessenger/AlertMessenger.h"

#include "helpers/Localization/LocalizationManager.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class AlertMessengerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        System::OverrideStoreDetailsAddress("https://store.test/details?id=");
    }

    void Press(int button) {
        alerts.Press(button);
        RunFrames();
    }

    RecordedAlerts& alerts = platform.alerts();
};

TEST_F(AlertMessengerTest, AMessageWithinHalfASecondOfTheLastOrOfTheStartIsDropped) {
    // The calls fall at 0.3, 0.6, 0.9 and 1.2 seconds. The one at 0.9 is dropped and does not
    // restart the wait, so 1.2 counts from 0.6 and shows.
    const std::pair<double, std::size_t> steps[] = {{0.3, 0}, {0.3, 1}, {0.3, 1}, {0.3, 2}};
    for (const auto& [seconds, shown] : steps) {
        platform.clock().Advance(seconds);
        AlertMessenger::DisplayNoInternetMessage();
        EXPECT_EQ(alerts.shown().size(), shown);
    }
}

TEST_F(AlertMessengerTest, OnlyKeysOfTheTextTableAreTranslated) {
    LocalizationManager::Instance().Initialize("german");
    platform.clock().Advance(1);
    AlertMessenger::DisplayMessage("OOPS!", "Not a key");
    ASSERT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(alerts.shown()[0].title, "Hoppla!");
    EXPECT_EQ(alerts.shown()[0].message, "Not a key");
}

TEST_F(AlertMessengerTest, TheSoftPromptReturnsFromTheStoreUntilItIsPutOffForAWeek) {
    ASSERT_TRUE(AlertMessenger::DisplayAppUpdatePopup(false));
    EXPECT_EQ(alerts.shown()[0].buttons.at(0).style, AlertButtonStyle::Cancel);
    Press(1);
    EXPECT_THAT(platform.system().openedUrls(),
                testing::ElementsAre("https://store.test/details?id=" + System::appIdentifier()));
    Press(0);
    EXPECT_FALSE(alerts.anyOpen());

    // The delay has to survive a restart of the engine. It lasts 7 x 86,400 = 604,800 seconds, and
    // one second less still refuses the prompt.
    RestartEngine();
    platform.clock().Advance(604'799);
    EXPECT_FALSE(AlertMessenger::DisplayAppUpdatePopup(false));
    platform.clock().Advance(1);
    EXPECT_TRUE(AlertMessenger::DisplayAppUpdatePopup(false));
}

TEST_F(AlertMessengerTest, TheForcedPromptIgnoresASkipAndEndsOnlyWhenTheDialogFails) {
    // The soft prompt is put off first, so that the forced one has a skip to ignore. Both presses
    // of its only button open the store and bring it back, until NoButton ends it.
    AlertMessenger::DisplayAppUpdatePopup(false);
    Press(0);
    ASSERT_TRUE(AlertMessenger::DisplayAppUpdatePopup(true));
    EXPECT_EQ(alerts.shown().back().buttons.size(), 1u);
    Press(0);
    Press(0);
    Press(Alerts::NoButton);
    EXPECT_EQ(platform.system().openedUrls().size(), 2u);
    EXPECT_FALSE(alerts.anyOpen());
}

TEST_F(AlertMessengerTest, WithoutAStoreAddressTheUpdateButtonOpensNothing) {
    System::OverrideStoreDetailsAddress("");
    AlertMessenger::DisplayAppUpdatePopup(false);
    Press(1);
    EXPECT_TRUE(platform.system().openedUrls().empty());
    EXPECT_TRUE(alerts.anyOpen()) << "the prompt still comes back";
}

} // namespace
} // namespace quillrun
