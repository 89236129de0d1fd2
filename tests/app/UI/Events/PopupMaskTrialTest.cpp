#include "app/Data/MaskOwnership.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/UI/Events/EventMask/PopupMaskTrialController.h"
#include "engine/Storage/Preferences.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// 13:00 UTC on 26 December 2026, and that day's midnight.
constexpr double Launch = 1'798'290'000;
constexpr int Midnight = 1'798'243'200;
constexpr int Day = 86'400;

class PopupMaskTrialTest : public ShellTest {
protected:
    PopupMaskTrialTest() : ShellTest(Launch) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        // Every mask is open in this edition; a trial lends only one that has to be won.
        MaskOwnership::Override([](int maskId) { return maskId == 0; });
    }

    static void LendMask(int maskId, int since) {
        SavesManager::gameProgress().eventMaskState = {.timestamp = since, .maskId = maskId};
        EventMaskController::Instance().Initialize();
        EventMaskController::Instance().UpdateStatus();
    }

    static PopupMaskTrialController& Popup() { return *shell().topPopup()->Get<PopupMaskTrialController>(); }
};

TEST_F(PopupMaskTrialTest, SelectWearsTheLentMaskAndTheEndOfTheTrialClosesThePopup) {
    LendMask(12, Midnight);
    ASSERT_TRUE(EventMaskController::Instance().isActive());
    const Ref<Node> popup = shell().ShowEventMaskPopup("btn_event_pressed");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(shell().ShowEventMaskPopup("btn_event_pressed")) << "one at a time";
    Settle();
    EXPECT_EQ(Popup().maskId(), 12);
    Tap("Select");
    EXPECT_EQ(data().activeMaskId(), 12);
    ASSERT_TRUE(RunUntil([&] { return !popup; }));

    // The shell forgets a popup that a change of state destroyed without its hooks.
    const Ref<Node> second = shell().ShowEventMaskPopup("btn_event_pressed");
    ASSERT_TRUE(second);
    Settle();
    shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
    RunFrames(2);
    ASSERT_FALSE(second);
    const Ref<Node> third = shell().ShowEventMaskPopup("btn_event_pressed");
    EXPECT_TRUE(third);
    Settle();

    platform.clock().Advance(2 * Day);
    ASSERT_TRUE(RunUntil([&] { return !third; }, 3)) << "the trial's end closes it";
}

/// The next trial lends another mask while yesterday's popup is open.
TEST_F(PopupMaskTrialTest, APopupLeftOpenFollowsTheTrialToItsNewMask) {
    LendMask(12, Midnight);
    ASSERT_TRUE(shell().ShowEventMaskPopup("btn_event_pressed"));
    Settle();
    SavesManager::gameProgress().eventMaskState.maskId = 13;
    RunFrames(2);
    EXPECT_EQ(Popup().maskId(), 13);
}

/// Tuned to open a trial without an advert: showing the popup opens the lent mask.
class PopupMaskTrialWithoutAdvertTest : public PopupMaskTrialTest {
protected:
    void SetUp() override {
        Preferences::current().SetString(QvRemoteConfig::ConfigKey,
                                         R"({"is_video_to_start_masquerade_enabled":false})");
        PopupMaskTrialTest::SetUp();
    }
};

TEST_F(PopupMaskTrialWithoutAdvertTest, ShowingThePopupOpensTheLentMask) {
    LendMask(12, Midnight);
    ASSERT_FALSE(SavesManager::gameProgress().eventMaskState.unlocked);
    ASSERT_TRUE(shell().ShowEventMaskPopup("btn_event_pressed"));
    EXPECT_TRUE(SavesManager::gameProgress().eventMaskState.unlocked);
}

TEST_F(PopupMaskTrialTest, WithTheAdvertTheMaskStaysClosedUntilTheAdvertOpensIt) {
    LendMask(12, Midnight);
    ASSERT_TRUE(shell().ShowEventMaskPopup("btn_event_pressed"));
    Settle();
    EXPECT_FALSE(SavesManager::gameProgress().eventMaskState.unlocked);
}

} // namespace
} // namespace quillrun
