/*
 * Opens the piggy bank, idle income, reward, special offer and coin advice popups through the
 * shell and checks what they show and what they change in the saved progress. Tests write the
 * progress they need first, open the popup, then act on its buttons by node name. The fixture's
 * static helpers look at whatever popup is on top at that moment, so one has to be open. A closing
 * popup is watched through a Ref, which turns null once the node is gone.
 */
#include "app/Data/LocalOffer.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Rewards/CellIdleIncomeReward.h"
#include "app/UI/Rewards/PopupIdleIncomeController.h"
#include "app/UI/Rewards/PopupNoCoinsController.h"
#include "app/UI/Rewards/PopupPiggyBankController.h"
#include "app/UI/Rewards/ResourcesAnimation.h"
#include "app/UI/Rewards/SpecialOfferController.h"
#include "app/UI/Shell/TutorialOverlayController.h"
#include "core/Masks/MasksSettings.h"
#include "core/Powerups/PowerupsSettings.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "helpers/TimeManager/QvTimeManager.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

class EconomyPopupsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The tests here start after the tutorial; the one about the pointing hand sets this back
        // to false before it opens its popup.
        SavesManager::gameProgress().tutorialComplete = true;
    }

    // Returns void because ASSERT_TRUE needs that. A failure leaves this helper but not the test
    // that called it.
    void Open(const std::function<void()>& open) {
        open();
        Settle();
        RunSeconds(0.5f);
        ASSERT_TRUE(shell().hasScreenOverlay());
    }

    // Looked up anew on each call and dereferenced unchecked, so it must not be used once the last
    // popup has closed.
    static Node& Popup() { return *shell().topPopup(); }
    // A node that does not exist counts as not shown, so a false result does not tell a hidden
    // node from a misspelled name.
    static bool Shows(std::string_view name) {
        const Node* node = Popup().Find(name);
        return node && node->active();
    }
    static ButtonExt& Button(std::string_view name) { return *Popup().Find(name)->Get<ButtonExt>(); }
    // The counter itself, without coins that still wait in coinsBuffer.
    static int Coins() { return SavesManager::gameProgress().coinsCount; }
};

TEST_F(EconomyPopupsTest, APiggyBankShowsItsShareUntilItIsFull) {
    // Half of the bank: 2500 reads as 50.0%, which puts the top at 5000, the amount used for the
    // full bank below.
    SavesManager::gameProgress().piggyCoinsTarget = 2500;
    Open([] { shell().ShowPiggyBank("btn_piggy_pressed"); });
    EXPECT_FALSE(Shows("Collect"));
    EXPECT_FALSE(Popup().Find("Collect")->parent()->active()) << "no room is kept for the button";
    EXPECT_EQ(Popup().GetInChildren<ProgressBar>()->back().text(), "50.0%");
    Press(Key::Escape);
    // The first popup has to be gone before the next opens, or the helpers could still find the
    // old one.
    ASSERT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }));

    SavesManager::gameProgress().piggyCoinsTarget = 5000;
    Open([] { shell().ShowPiggyBank("btn_piggy_pressed"); });
    EXPECT_TRUE(Shows("Collect"));
    EXPECT_FALSE(Popup().GetInChildren<ProgressBar>()) << "the progress gives way to the prize";
}

/// Two presses in one frame, as from a finger and the pad together, and a press after the bank was emptied.
TEST_F(EconomyPopupsTest, CollectPaysOnlyAFullBankAndOnlyOnce) {
    // The first pass presses twice on a full bank, the second on a bank that was emptied after its
    // popup had opened.
    for (const bool emptiedMeanwhile : {false, true}) {
        // What runs brought beyond the top is not paid.
        SavesManager::gameProgress().piggyCoinsTarget = 6000;
        Open([] { shell().ShowPiggyBank("btn_piggy_pressed"); });
        ASSERT_TRUE(Shows("Collect"));
        // Collect is already on screen here, so the press has to look at the bank again and not
        // rely on what was true at opening.
        if (emptiedMeanwhile)
            SavesManager::gameProgress().piggyCoinsTarget = 0;
        const int before = Coins();
        const Ref<Node> popup = shell().topPopup();
        ButtonExt& collect = Button("Collect");
        // Raised directly instead of tapped, so no frame passes between the two presses and the
        // popup has no time to close after the first.
        collect.onClick().Raise();
        collect.onClick().Raise();
        RunSeconds(1);
        EXPECT_EQ(Coins(), emptiedMeanwhile ? before : before + data().piggyCoinsMax()) << emptiedMeanwhile;
        EXPECT_EQ(data().piggyCoins(), 0);
        // With a full bank the popup is gone and both sides are true; with an emptied one it is
        // still open and both are false.
        EXPECT_EQ(!popup, !emptiedMeanwhile) << "an empty bank's popup waits for its close button";
        if (popup)
            Press(Key::Escape);
        ASSERT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }));
    }
}

TEST_F(EconomyPopupsTest, IdleIncomeWaitsForItsFirstCoinsAndFillsToItsMaximum) {
    // A reference into the saved progress, so resetting it below changes what the open popup
    // reads.
    IdleIncomeState& idle = SavesManager::gameProgress().idleIncome;
    const int minimum = data().idleIncomeTimeMin();
    Open([] { shell().ShowIdleIncome("btn_idle_pressed"); });
    // Halfway through a second, so that the next frames stay in it.
    platform.clock().setUtcNow(std::floor(platform.clock().utcNow()) + 0.5);
    // Exactly the minimum has now passed since the start, the last moment at which nothing may be
    // claimed.
    idle.ResetState(QvTimeManager::UnixUtcNow() - minimum);
    RunFrames(2);
    EXPECT_EQ(Button("Claim").state(), ButtonExtState::Disabled) << "rewards need strictly more time";
    EXPECT_FALSE(Shows("Reward"));

    // One second more makes it minimum + 1, the first whole second that is strictly over the
    // limit.
    platform.clock().setUtcNow(platform.clock().utcNow() + 1);
    RunFrames(2);
    EXPECT_EQ(Button("Claim").state(), ButtonExtState::Normal);
    ASSERT_TRUE(Shows("Reward"));
    // The rate is per hour and the time in seconds. A rate of 7200 after 61 seconds, for instance,
    // would give 7200 * 61 / 3600, shown as "+122".
    EXPECT_EQ(Popup().Find("Reward")->GetInChildren<TextLocalizable>()->text(),
              "+" + std::to_string(data().idleIncomeRate() * (minimum + 1) / 3600));

    const int before = Coins();
    // Read before the tap, so that the claim cannot alter the sum it is compared with.
    const int earned = data().idleCoinsValue();
    const Ref<Node> popup = shell().topPopup();
    Tap("Claim");
    ASSERT_TRUE(RunUntil([&] { return !popup; }));
    EXPECT_EQ(Coins(), before + earned);

    // A hundred seconds past the maximum: the bar must stop at exactly 1 and its text must change
    // to the word.
    idle.ResetState(QvTimeManager::UnixUtcNow() - data().idleIncomeTimeMax() - 100);
    Open([] { shell().ShowIdleIncome("btn_idle_pressed"); });
    EXPECT_EQ(Popup().GetInChildren<ProgressBar>()->fillAmount(), 1);
    EXPECT_EQ(Popup().GetInChildren<ProgressBar>()->back().text(), "MAX");
}

/// On the intro screen no counter is shown, so nothing may fly.
TEST_F(EconomyPopupsTest, ACardOfAMaskOutsideTheCatalogueShowsNoIconAndTheClaimGoesOn) {
    IdleIncomeState& idle = SavesManager::gameProgress().idleIncome;
    idle.ResetState(QvTimeManager::UnixUtcNow() - 5 * 3600);
    // As many rolls as are due, so that none is added.
    idle.rewardsAdded = 1000;
    const int powerup = static_cast<int>(PowerupsSettings::powerups().front().type);
    // The unknown mask comes first and a powerup from the catalogue second. After the coins in
    // cell 0 they take cells 1 and 2, and the known one proves that icons are drawn at all.
    idle.rewards = {{IdleRewardType::MaskCard, 9999, 2}, {IdleRewardType::PowerupCard, powerup, 1}};
    Open([] { shell().ShowIdleIncome("btn_idle_pressed"); });

    const auto cells = Popup().GetAllInChildren<CellIdleIncomeReward>();
    ASSERT_EQ(cells.size(), 3u) << "the coins and the two cards";
    // Relies on the icon being the second child of a cell.
    const auto icon = [](const CellIdleIncomeReward* cell) { return cell->node().child(1).Get<Image>(); };
    EXPECT_FALSE(icon(cells[1])->sprite()) << "no mask to show";
    EXPECT_TRUE(icon(cells[2])->sprite());

    const int before = Coins();
    const int earned = data().idleCoinsValue();
    const Ref<Node> popup = shell().topPopup();
    Tap("Claim");
    ASSERT_TRUE(RunUntil([&] { return !popup; }));
    EXPECT_EQ(Coins(), before + earned);
    EXPECT_TRUE(SavesManager::gameProgress().idleIncome.rewards.empty());
    // Inactive nodes are included so that the lookup does not depend on whether the flights' node
    // is switched on.
    const auto flights = Scene::FindAll<ResourcesAnimation>(Search::IncludeInactive);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_GT(flights.front()->node().childCount(), 0)
        << "with no counter to fly to, the icons make for the origin";
}

// One popup is opened for each kind of prize. Progress carries over from pass to pass, so the
// counters are read again at the start of each and only the difference is checked.
TEST_F(EconomyPopupsTest, ARewardPopupShowsItsPrizeAndHandsItOverAsItCloses) {
    GameProgressData& progress = SavesManager::gameProgress();
    // Dereferenced unchecked, so the catalogue has to contain a mask with id 5.
    const MaskData& toucan = *MasksSettings::FindMaskData(5);
    struct Case {
        RewardType type;
        int value;
        std::string_view description;
        std::optional<std::string_view> amount;
        /// Coins are told by the amount alone, whose font draws the coin.
        bool pictured;
    };
    // An amount of nullopt means that the prize has no label at all, as for the shield and the
    // mask.
    for (const Case& reward : {Case{RewardType::Coins, 250, "str.coins", "@|250", false},
                               Case{RewardType::Shield, 0, "str.shields", std::nullopt, true},
                               Case{RewardType::Skipits, 4, "str.skipits", "4", true},
                               Case{RewardType::Mask, toucan.id, toucan.nameKey, std::nullopt, true}}) {
        const int coins = Coins();
        const int skipits = progress.skipitsCount;
        // The givers put coins and skipits in the buffers, which the popup empties into the counters.
        if (reward.type == RewardType::Coins)
            data().ChangeCoinsCountBy(reward.value, "reward", "mission", false);
        if (reward.type == RewardType::Skipits)
            data().ChangeSkipitsCountBy(reward.value, "mission", false);
        Open([&] { shell().ShowRewardPopup("mission_reward", reward.type, reward.value, true); });

        const Label* amount = Popup().Find("Prize")->GetInChildren<Label>();
        // A missing label is turned into nullopt and not into an empty text, so the two cannot be
        // confused.
        EXPECT_EQ(amount ? std::optional<std::string_view>(amount->text()) : std::nullopt, reward.amount);
        EXPECT_EQ(!Popup().Find("Prize")->child(0).GetAllInChildren<Image>().empty(), reward.pictured)
            << reward.description;
        const auto texts = Popup().GetAllInChildren<TextLocalizable>();
        // The description may stand anywhere in the popup; it is matched by its key, so the
        // wording and language do not matter.
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const TextLocalizable* text) {
            return text->localizableKey() == reward.description;
        })) << reward.description;

        const Ref<Node> popup = shell().topPopup();
        Tap("Claim");
        ASSERT_TRUE(RunUntil([&] { return !popup; }));
        // Prizes of another kind must leave the coins as they were, hence the 0. The next line
        // does the same for skipits.
        EXPECT_EQ(Coins(), coins + (reward.type == RewardType::Coins ? reward.value : 0));
        EXPECT_EQ(progress.skipitsCount, skipits + (reward.type == RewardType::Skipits ? reward.value : 0));
        // In the coins pass the 250 has moved from the buffer to the counter by now, and nothing
        // may stay behind to be paid again.
        EXPECT_EQ(progress.coinsBuffer + progress.skipitsBuffer, 0);
    }
    EXPECT_EQ(data().activeMaskId(), toucan.id) << "a mask won is worn";
}

TEST_F(EconomyPopupsTest, BeforeTheTutorialEndsTheHandPointsAtClaimAndLeavesFirst) {
    SavesManager::gameProgress().tutorialComplete = false;
    // Shown without the Open helper, so that the test itself follows the hand from the first
    // frames on.
    shell().ShowRewardPopup("stage_reward", RewardType::Shield, 1, true);
    RunFrames(2);
    const Ref<Node> popup = shell().topPopup();
    // Held as Refs, like the popup and the overlay, because these nodes can be destroyed while the
    // test is still running frames.
    const Ref<ButtonExt> claim = popup->Find("Claim")->Get<ButtonExt>();
    const Ref<Node> claimBlock = claim->node().parent();
    ASSERT_TRUE(RunUntil([] { return shell().tutorialOverlay() != nullptr; }, 2));
    const Ref<Node> overlay = shell().tutorialOverlay()->node();

    claim->onClick().Raise();
    bool stayed = true;
    // Stops in two cases: the overlay is gone, which leaves stayed true, or the block has left y =
    // 0 while the overlay still exists, which makes it false. The ASSERT therefore only catches a
    // timeout, and the next line tells the cases apart. The overlay is tested first, so the block
    // is not read after the hand has gone.
    ASSERT_TRUE(RunUntil([&] { return !overlay || !(stayed &= claimBlock->anchoredPosition().y == 0); }, 2));
    EXPECT_TRUE(stayed) << "the claim block slid away while the hand was still fading";
    EXPECT_TRUE(RunUntil([&] { return !popup; }, 2));
}

TEST_F(EconomyPopupsTest, TheSpecialOfferOpensOnlyWhileItRunsAndGoesWhenItIsWithdrawn) {
    // The timestamp is the offer's start. Ten minutes ahead it has not begun, and the shell
    // refuses to open the popup.
    data().setLocalOfferTimestamp(QvTimeManager::UnixUtcNow() + 600);
    EXPECT_FALSE(shell().ShowLocalOffer("shop", "btn_pressed"));

    data().setLocalOfferTimestamp(QvTimeManager::UnixUtcNow() - 600);
    Open([] { shell().ShowLocalOffer("shop", "btn_pressed"); });
    EXPECT_EQ(Button("Price").state(), ButtonExtState::Disabled) << "nothing is sold";
    // Withdrawn while its popup is open: the popup has to notice and close without any press.
    data().DisableLocalOffer();
    EXPECT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }));
}

TEST_F(EconomyPopupsTest, TheSpecialOfferCountsDownAndWhenItEndsMovesTheOfferOnAndStays) {
    data().setLocalOfferIndex(1);
    // Started TimeLimit - 3 seconds ago, so three seconds are left, less what opening the popup
    // takes.
    data().setLocalOfferTimestamp(QvTimeManager::UnixUtcNow() - LocalOfferSchedule::TimeLimit + 3);
    Open([] { shell().ShowLocalOffer("shop", "btn_pressed"); });
    // Finds the countdown by the prefix of its key, since the rest of the key may vary. Without
    // such a text it gives an empty string, which the first check below rejects.
    const auto endsIn = [] {
        const auto texts = Popup().GetAllInChildren<TextLocalizable>();
        const auto found = std::ranges::find_if(texts, [](const TextLocalizable* text) {
            return text->localizableKey().starts_with("str.time.");
        });
        return found == texts.end() ? std::string() : (*found)->text();
    };
    const std::string early = endsIn();
    EXPECT_NE(early, "");
    // A little over one second, so that the shown time has surely changed.
    RunSeconds(1.1f);
    EXPECT_NE(endsIn(), early);

    // Runs past the end and on for some frames. The index went from 1 to 2; moving on in each
    // frame after the end would have taken it further.
    RunSeconds(3);
    EXPECT_TRUE(Popup().Get<SpecialOfferController>()) << "the player closes it";
    EXPECT_EQ(data().localOfferIndex(), 2) << "the next offer is taken once";
}

TEST_F(EconomyPopupsTest, TheShopsDoorLeadsToTheAdviceOnEarningCoins) {
    // The call asks for the shop, but the popup that comes up is the advice, and Confirm closes it
    // with nothing left on top.
    Open([] { shell().ShowShop("deep_link_activated", 2); });
    EXPECT_TRUE(Popup().Get<PopupNoCoinsController>());
    Tap("Confirm");
    EXPECT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }));
}

} // namespace
} // namespace quillrun
