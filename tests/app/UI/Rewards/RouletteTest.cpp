/*
 * Plays the chest wheel from the angle at which a spin stops to the payment of its prize, for
 * ordinary, epic, free, stored and paid chests. The popup moves between a chest view, the spinning
 * wheel and a reward view, and the tests wait for each before they press. Prizes are held in a
 * buffer until Claim. Progress is set before the popup opens, mostly before arriving on the main
 * screen.
 */
#include "app/UI/Popups/System/AskNotificationsController.h"
#include "app/UI/Rewards/OpenBoosterPackController.h"
#include "app/UI/Rewards/PopupNoCoinsController.h"
#include "app/UI/Rewards/RouletteController.h"
#include "core/Masks/MaskData.h"
#include "engine/Storage/Preferences.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"
#include "tests/app/UI/Main/MainScreenTest.h"

namespace quillrun {
namespace {

using ContentType = RouletteController::ContentType;

/// The engine deals the random numbers.
class RouletteWheel : public EngineTest {};

TEST_F(RouletteWheel, EverySpinStopsInsideItsSector) {
    // The stopping angle is random, so each sector is tried fifty times.
    for (int sector = 0; sector < ChestRewards::SectorsCount; ++sector) {
        for (int spin = 0; spin < 50; ++spin) {
            const float angle = RouletteController::TargetAngle(sector);
            // Takes off five full turns (1800 degrees) and the sector's own position. What is left
            // is the distance from the sector's middle, which must stay clear of its edges.
            const float inside = angle - 1800 - RouletteController::SectorAngle * static_cast<float>(sector);
            ASSERT_LE(std::abs(inside), 19.5f);
            ASSERT_EQ(RouletteController::SectorUnderPointer(angle - 1800), sector);
        }
    }
}

class RouletteTest : public MainScreenTest {
protected:
    // Also null while another popup, such as a booster pack, lies over the wheel.
    static RouletteController* Wheel() {
        Node* popup = shell().topPopup();
        return popup ? popup->Get<RouletteController>() : nullptr;
    }

    // The view alone is not enough: input is blocked while it changes, and a press made then would
    // be lost.
    [[nodiscard]] bool ReachesView(ContentType type) {
        return RunUntil(
            [type] { return Wheel() && Wheel()->contentType() == type && shell().touchesEnabled(); }, 15);
    }

    void ClaimWhenReady() {
        // A must not be pressed before Claim has the focus. On a timeout the message gives the
        // focused button and the view, or -1 without a wheel.
        const bool ready = RunUntil([] { return focused() == "Claim"; }, 15);
        ASSERT_TRUE(ready) << focused() << " " << (Wheel() ? static_cast<int>(Wheel()->contentType()) : -1);
        Press(PadButton::A);
    }

    std::string Counter() const {
        return shell().topPopup()->Find("Counter")->Get<TextLocalizable>()->text();
    }
};

TEST_F(RouletteTest, ThreeSpinsInARowPayOnEachStopAndCloseAfterTheLastClaim) {
    Arrive();
    // Starting from zero lets the checks below use plain sums.
    progress().coinsCount = 0;
    shell().OpenChest("test", "test", 3);
    for (int spin = 1; spin <= 3; ++spin) {
        ASSERT_TRUE(RunUntil([] { return Wheel() && Wheel()->contentType() == ContentType::Roulette; }));
        ASSERT_TRUE(RunUntil([&] { return Counter() == fmt::format("{}/3", spin); }));
        ASSERT_TRUE(ReachesView(ContentType::Reward));
        if (spin == 1) {
            // The most coins of the ordinary wheel, which wait in the buffer until they are claimed.
            EXPECT_EQ(Wheel()->rewardType(), RouletteContentType::Coins);
            EXPECT_EQ(progress().coinsBuffer, 250);
            EXPECT_EQ(data().coinsCount(), 0);
        }
        ClaimWhenReady();
        if (spin == 1) {
            // Claim moves the 250 from the buffer to the counter.
            EXPECT_TRUE(RunUntil([] { return data().coinsCount() == 250; }, 1)) << data().coinsCount();
        }
        if (spin == 2) {
            // The booster pack of the second spin is opened before the wheel goes on.
            EXPECT_EQ(data().boosterPacksToOpen(), 1);
            ASSERT_TRUE(PopupOpens<OpenBoosterPackController>());
            RunFrames(2);
            // The wheel is not closed, only covered: the pack is now the top popup. Playing it out
            // brings the wheel back for the third spin.
            EXPECT_EQ(Wheel(), nullptr);
            PlayPopupOut();
            EXPECT_EQ(data().boosterPacksToOpen(), 0);
        }
    }
    // Opened with a fixed number of spins, the popup closes by itself after the last claim and
    // does not return to a chest view.
    ASSERT_TRUE(RunUntil([] { return !Wheel(); }, 15));
    EXPECT_EQ(data().openedChests(), 3);
}

TEST_F(RouletteTest, AnEpicSpinLeavesTheStoredChestsAlone) {
    progress().chestsCount = 2;
    Arrive();
    shell().OpenEpicChest("test", "test", nullptr);
    ASSERT_TRUE(ReachesView(ContentType::Reward));
    // An epic spin is not taken from the stored chests, so both are still there.
    EXPECT_EQ(data().chestsCount(), 2);
    EXPECT_EQ(progress().coinsBuffer, 160 * 25);
}

TEST_F(RouletteTest, AnEpicChestsMaskOutsideTheCatalogueLeavesItsSectorBlankAndTheSpinGoesOn) {
    progress().openedChestsCount = 5;
    Arrive();
    MaskData unknown;
    unknown.id = 9999;
    // The mask is passed by address, so it is a local that lives until the test ends.
    shell().OpenEpicChest("test", "test", &unknown);
    ASSERT_TRUE(RunUntil([] { return Wheel() != nullptr; }));
    const Node& icon = shell().topPopup()->Find("Sector7")->child(0);
    // Looks at the icon's own switch, so a hidden parent could not make this pass.
    EXPECT_FALSE(icon.activeSelf());
    ASSERT_TRUE(ReachesView(ContentType::Reward));
    EXPECT_FALSE(data().IsMaskPurchased(9999));
}

TEST_F(RouletteTest, AFreeChestIsTakenAtOnceAndTheNotificationsAreAskedForOnClosing) {
    progress().openedChestsCount = 5;
    Arrive();
    // The question comes only if it has not been asked before.
    data().setNotificationAsked(false);
    shell().ShowChestPopup("test", "test");
    ASSERT_TRUE(ReachesView(ContentType::Chest));
    ASSERT_TRUE(RunUntil([] { return focused() == "Open"; }));
    Press(PadButton::A);
    ASSERT_TRUE(RunUntil([] { return Wheel()->contentType() == ContentType::Roulette; }));
    // The free chest is used up when the spin starts and not at the claim, so leaving in the
    // middle cannot win it back. No stored chest is touched.
    EXPECT_EQ(data().chestsCount(), 0);
    EXPECT_FALSE(data().freeChestAvailable());

    ASSERT_TRUE(ReachesView(ContentType::Reward));
    ClaimWhenReady();
    // Opened from the chest popup, the wheel returns to its chest after a claim, and the player
    // has to close it.
    ASSERT_TRUE(ReachesView(ContentType::Chest));
    Press(PadButton::B);
    ASSERT_TRUE(
        RunUntil([] { return shell().topPopup() && shell().topPopup()->Get<AskNotificationsController>(); }));
}

TEST_F(RouletteTest, APaidSpinThatThePlayerCannotAffordTakesNothingAndStaysOnTheChest) {
    // A free chest taken at launch is not available again yet, and none are stored, so this spin
    // has to be paid for.
    progress().freeChestTimestamp = static_cast<int>(LaunchTime);
    progress().coinsCount = 150;
    Arrive();
    shell().ShowChestPopup("test", "test");
    ASSERT_TRUE(ReachesView(ContentType::Chest));
    ASSERT_TRUE(RunUntil([] { return focused() == "Open"; }));
    RunSeconds(0.3f);
    Tap("Open");
    RunSeconds(1);
    // The advice on earning coins comes up over the wheel, which waits on its chest.
    ASSERT_TRUE(shell().topPopup() && shell().topPopup()->Get<PopupNoCoinsController>());
    EXPECT_EQ(data().coinsCount(), 150);
    Tap("Confirm");
    Settle();
    // Once the advice has closed, the wheel is the top popup again, still on its chest.
    ASSERT_TRUE(RunUntil([] { return Wheel() != nullptr; }));
    EXPECT_EQ(Wheel()->contentType(), ContentType::Chest);

    progress().coinsCount = 450;
    ASSERT_TRUE(RunUntil([] { return focused() == "Open"; }));
    Press(PadButton::A);
    ASSERT_TRUE(RunUntil([] { return Wheel()->contentType() == ContentType::Roulette; }));
    // The spin cost 450 - 250 = 200, which is why 150 was not enough before.
    EXPECT_EQ(data().coinsCount(), 250);
}

TEST_F(RouletteTest, TheChestBadgeCountsTheChestsThatAreLeftOnceThePopupCloses) {
    progress().chestsCount = 2;
    // Without the free chest the badge counts just the two stored ones, and the spin has to use
    // one of them.
    progress().freeChestTimestamp = static_cast<int>(LaunchTime);
    Arrive();
    ASSERT_EQ(ButtonNamed("Chest").badgeValue(), 2);
    Tap("Chest");
    ASSERT_TRUE(ReachesView(ContentType::Chest));
    ASSERT_TRUE(RunUntil([] { return focused() == "Open"; }));
    Press(PadButton::A);
    ASSERT_TRUE(ReachesView(ContentType::Reward));
    ClaimWhenReady();
    ASSERT_TRUE(ReachesView(ContentType::Chest));
    Press(PadButton::B);
    ASSERT_TRUE(RunUntil([] { return !Wheel(); }));
    // Gives the main screen a moment to update the badge after the popup has gone.
    RunFrames(2);
    EXPECT_EQ(ButtonNamed("Chest").badgeValue(), 1);
}

/// Every sector of the ordinary wheel holds a mystery box.
class RouletteBoxTest : public RouletteTest {
protected:
    void SetUp() override {
        // The rewards are a JSON text inside another JSON text, so the inner quotes carry
        // backslashes. Doubled braces come out of fmt as single ones, and a comma goes before each
        // sector but the first.
        std::string sectors;
        for (int i = 0; i < ChestRewards::SectorsCount; ++i)
            sectors += fmt::format(R"({}{{\"type\":0,\"value\":1,\"weight\":1}})", i > 0 ? "," : "");
        // Has to be stored before the base SetUp, so that the configuration is already there when
        // the game starts.
        Preferences::current().SetString(
            QvRemoteConfig::ConfigKey, fmt::format(R"({{"chest_rewards":"{{\"rewards\":[{}]}}"}})", sectors));
        RouletteTest::SetUp();
    }
};

/// The pointer's ticks are the wheel's only rumble: its stop and the box's burst add none, and the burst no
/// sound of its own.
TEST_F(RouletteBoxTest, TheStopAndTheBurstOfABoxPlayOnlyTheirOwnSoundAndEffects) {
    progress().openedChestsCount = 5;
    Arrive();
    // A reference to the live record, so it also shows what is added later. The size taken next
    // marks where this test's own entries begin.
    const auto& vibrations = platform.system().vibrations();
    const std::size_t before = vibrations.size();
    platform.audio().Clear();
    shell().OpenChest("test", "test", 1);
    ASSERT_TRUE(ReachesView(ContentType::Reward));
    ASSERT_EQ(Wheel()->sectorType(), RouletteContentType::Prize);
    // By the time Claim has the focus, the box has burst and its effects are in the records.
    ASSERT_TRUE(RunUntil([] { return focused() == "Claim"; }, 3));

    const HeadlessSystem::Vibration tick{0.2f, 1, 0.04f};
    // Needed because the next check would also pass if there had been no vibration at all.
    EXPECT_GT(vibrations.size(), before);
    EXPECT_TRUE(std::all_of(vibrations.begin() + static_cast<std::ptrdiff_t>(before), vibrations.end(),
                            [&](const HeadlessSystem::Vibration& felt) { return felt == tick; }));
    const auto& played = platform.audio().played();
    EXPECT_TRUE(std::ranges::any_of(played, [](const auto& sound) { return sound.clip == "ui/wheel_stop"; }));
    EXPECT_TRUE(std::ranges::none_of(played, [](const auto& sound) { return sound.clip == "ui/chest"; }));
}

} // namespace
} // namespace quillrun
