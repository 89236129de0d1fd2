/*
 * Checks the shop popup, the offer popup, the older shop panel with its masks page, single shop
 * blocks and the shop as a sub screen. Each group has its own fixture over the launched game. The
 * popup tests go through Open, which leaves the popup in _shop for the lookups by node name,
 * unless they have to watch the opening itself. Purchases and claims are mostly made by raising
 * the button's event, and the results are read from the saved data and the cells.
 */
#include "app/Offers/OffersController.h"
#include "app/Offers/OffersSettings.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Buttons/ButtonExtIap.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Rewards/OpenBoosterPackController.h"
#include "app/UI/Rewards/PopupNoCoinsController.h"
#include "app/UI/Shop/OfferCellPerkController.h"
#include "app/UI/Shop/PopupOfferController.h"
#include "app/UI/Shop/PopupShopController.h"
#include "app/UI/Shop/ShopBlocks.h"
#include "app/UI/Shop/ShopMasksController.h"
#include "app/UI/Shop/ShopPanelController.h"
#include "app/UI/Shop/SubScreenShopController.h"
#include "core/Masks/MaskData.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/ScrollView.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"
#include "helpers/Gamepad/GamepadInput.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/TimeManager/QvTimeManager.h"
#include "tests/app/UI/ShellTest.h"

#include <set>

namespace quillrun {
namespace {

class ShopTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
    }

    // Returns once the popup accepts touches and has had half a second more to come to rest. A
    // failed assertion leaves only this helper and not the test that called it, so _shop may then
    // be empty.
    void Open(int tab) {
        GameStateController::InstantiatePopup(PopupShopTemplate, "test", tab);
        Settle();
        RunSeconds(0.5f);
        ASSERT_TRUE(shell().hasScreenOverlay());
        _shop = shell().topPopup()->Get<PopupShopController>();
        ASSERT_TRUE(_shop);
    }

    // The result of Find is dereferenced unchecked, so the shop must be open and the name must
    // exist in it.
    Node& Cell(std::string_view name) const { return *_shop->node().Find(name); }
    // Needs a cell that has its content: without a gamepad, cells out of sight are culled and have
    // no button to return.
    ButtonExt& ButtonOf(std::string_view name) const { return *Cell(name).GetInChildren<ButtonExt>(); }
    static std::string Caption(const ButtonExt& button) { return button.label()->localizableKey(); }
    static int Coins() { return SavesManager::gameProgress().coinsCount; }
    static ScrollView& Strip(const PopupShopController& shop) {
        return *shop.node().GetInChildren<ScrollView>();
    }

    const Label& TabName(int tab) const {
        // The order is that of the tab indexes in the popup, so 2 gives TabCoins and 4 gives
        // TabBoosters.
        static constexpr std::array Names = {"TabOffers", "TabSkipits", "TabCoins", "TabShields",
                                             "TabBoosters"};
        return *_shop->node().Find(Names[static_cast<std::size_t>(tab)])->Get<ButtonExt>()->label();
    }

    Ref<PopupShopController> _shop;
};

TEST_F(ShopTest, OpensAtTheLeadingEdgeOfTheTabItWasAskedFor) {
    Open(2);
    EXPECT_EQ(_shop->activeTabIndex(), 2);
    EXPECT_EQ(_shop->node().Find("TabCoins")->Get<ButtonExt>()->badgeValue(), 0) << "seen at once";
    EXPECT_EQ(_shop->node().Find("TabCoins")->Get<ButtonExt>()->state(), ButtonExtState::Disabled);
    const ScrollView& strip = Strip(*_shop);
    // The cell may start between 0.5 units before the strip's edge and 4.5 after it.
    EXPECT_NEAR(Cell("FreeCoins").worldRect().min().x - strip.node().worldRect().min().x, 2, 2.5f);

    // Past the last section, the strip opens at its start.
    Press(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }));
    Open(7);
    EXPECT_EQ(_shop->activeTabIndex(), 0);
    EXPECT_EQ(Strip(*_shop).content().anchoredPosition().x, 0);
}

/// Only the open tab shows its name, in the narrow room beside its icon; every name keeps the full size.
TEST_F(ShopTest, EveryTabNameFitsAtFullSizeInEveryLanguage) {
    Open(0);
    for (const std::string& language : LocalizationManager::Instance().languages()) {
        LocalizationManager::Instance().SetLanguage(language);
        for (int tab = 0; tab < PopupShopController::TabsCount; ++tab) {
            // The tab has to be opened for its name to be shown, and the frame after it lets the
            // label be laid out. A name shrunk to fit would then be drawn below its set size.
            _shop->ButtonTabPressed(tab);
            RunFrames(1);
            const Label& name = TabName(tab);
            EXPECT_EQ(name.drawnFontSize(), name.fontSize()) << language << " " << name.text();
        }
    }
}

TEST_F(ShopTest, ThePanelOpensOutOfALineWithTheHeaderFromTheSideAndTheTabsFromAbove) {
    // Opened without Open, which would return only after the animation that is checked here.
    GameStateController::InstantiatePopup(PopupShopTemplate, "test", 0);
    RunSeconds(0.25f);
    Node& popup = *shell().topPopup();
    Node& header = *popup.Find("Header");
    Node& tabs = *popup.Find("Tabs");
    // Noted before the header flies in. It should come to rest one full canvas width to the left
    // of this place.
    const float headerStart = header.localPosition().x;
    EXPECT_FALSE(tabs.activeSelf());
    EXPECT_FALSE(popup.Find("Scroll")->activeSelf());
    EXPECT_FALSE(shell().touchesEnabled());

    // Dimming, the line, the panel's spring and the rows take 0.45 s; the currency header follows.
    RunSeconds(0.15f);
    EXPECT_FALSE(shell().touchesEnabled());
    // By now 0.4 s have passed, and the wait may add 0.15 s, so touches have to return by 0.55 s.
    // That leaves room for the 0.45 s of the opening but not for the header's flight as well.
    ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 0.15f));
    RunSeconds(0.3f);
    EXPECT_EQ(header.parent(), popup.Find("Panel")) << "the rows are back in the panel";
    EXPECT_NEAR(headerStart - header.localPosition().x, popup.Get<CanvasLayoutController>()->canvasSize().x,
                0.01f);
    EXPECT_TRUE(tabs.activeSelf());
    EXPECT_FALSE(popup.Find("ImageMask")->activeSelf());

    const Ref<Node> closing = popup;
    popup.Get<PopupShopController>()->BtnClosePressed();
    RunFrames(2);
    // The second press comes while the popup is already closing. It must neither disturb the
    // closing nor leave touches blocked or an overlay behind.
    popup.Get<PopupShopController>()->BtnClosePressed();
    ASSERT_TRUE(RunUntil([&] { return !closing; }, 1));
    EXPECT_TRUE(shell().touchesEnabled());
    EXPECT_FALSE(shell().hasScreenOverlay());
}

/// The strip may still be gliding to a tab when the popup goes, by its close or with the screen.
TEST_F(ShopTest, APopupThatEndsWhileTheStripGlidesToATabLeavesTheTouchesFree) {
    const std::pair<std::string_view, std::function<void()>> ends[] = {
        {"closed", [this] { _shop->BtnClosePressed(); }},
        {"the screen changes",
         [] { shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None); }},
    };
    for (const auto& [what, end] : ends) {
        SCOPED_TRACE(what);
        Open(0);
        // A separate Ref to the node, which turns false when the popup is destroyed, whichever way
        // it ends.
        const Ref<Node> popup = _shop->node();
        Tap("TabCoins");
        RunFrames(2);
        ASSERT_EQ(_shop->activeTabIndex(), 2);
        end();
        ASSERT_TRUE(RunUntil([popup] { return !popup; }, 2));
        // Locks left behind are lifted after ten seconds, so waiting for one second only shows
        // that the glide gave its own lock back.
        EXPECT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 1));
        EXPECT_EQ(shell().touchLocks(), 0);
    }
}

TEST_F(ShopTest, OpensWithWhatWaitsToBeSeenInTheMiddleAndMirrorsInArabic) {
    for (const std::string_view language : {"english", "arabic"}) {
        SCOPED_TRACE(language);
        data().setCurrentLanguage(std::string(language));
        // Worked out again in each pass, because the shop opened in the pass before may have
        // marked items as seen.
        data().UpdateShopItemsToVisit();
        ASSERT_EQ(data().shopItemsToVisit().front(), CellShopType::FreeCoins);
        // No tab is asked for, so the first item waiting to be seen decides the place. It is
        // FreeCoins, which belongs to tab 2 and is brought to the middle of the strip.
        Open(-1);
        const Rect view = Strip(*_shop).node().worldRect();
        EXPECT_NEAR(Cell("FreeCoins").worldRect().center().x, view.center().x, 0.5f);
        EXPECT_EQ(_shop->activeTabIndex(), 2);

        // A tab brings its first cell to the edge that the language reads from.
        _shop->ButtonTabPressed(4);
        RunSeconds(0.4f);
        EXPECT_EQ(_shop->activeTabIndex(), 4);
        const Rect booster = Cell("FreeBooster").worldRect();
        // Arabic reads from the right, so the gap is taken between the right edges there and
        // between the left edges otherwise. The same 2 units are expected both ways.
        const float lead =
            language == "arabic" ? view.max().x - booster.max().x : booster.min().x - view.min().x;
        EXPECT_NEAR(lead, 2, 2.5f);
        Press(Key::Escape);
        ASSERT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }));
    }
}

TEST_F(ShopTest, FreeCoinsPayOnceADay) {
    Open(2);
    ButtonExt& claim = ButtonOf("FreeCoins");
    ASSERT_EQ(claim.state(), ButtonExtState::Normal);
    EXPECT_EQ(Caption(claim), "str.free");
    const int before = Coins();
    claim.onClick().Raise();
    EXPECT_EQ(Coins(), before + data().videoReward());
    EXPECT_EQ(claim.state(), ButtonExtState::Disabled);
    RunFrames(2);
    EXPECT_EQ(Caption(claim), "str.time.hms") << "counts down to tomorrow";
    // Raising the event goes past the button's disabled state, so the unchanged coins show that
    // the claim itself refuses a second time, not merely its button.
    claim.onClick().Raise();
    EXPECT_EQ(Coins(), before + data().videoReward());
}

TEST_F(ShopTest, TheFreeBoosterPackIsQueuedAndOpenedOnceADay) {
    Open(4);
    ButtonExt& claim = ButtonOf("FreeBooster");
    ASSERT_EQ(claim.state(), ButtonExtState::Normal);
    const std::size_t packs = SavesManager::gameProgress().boosterPacks.size();
    claim.onClick().Raise();
    EXPECT_EQ(claim.state(), ButtonExtState::Disabled);
    ASSERT_EQ(SavesManager::gameProgress().boosterPacks.size(), packs + 1);
    EXPECT_EQ(SavesManager::gameProgress().boosterPacks.back(), BoosterPackType::Default);
    // The button is disabled by now, but the event still reaches the handler, which must not queue
    // a second pack.
    claim.onClick().Raise();
    EXPECT_EQ(SavesManager::gameProgress().boosterPacks.size(), packs + 1) << "once a day";
    Settle();
    EXPECT_TRUE(shell().topPopup()->Get<OpenBoosterPackController>()) << "the pack opens at once";
}

TEST_F(ShopTest, AShieldCostsCoinsOrComesFreeOnceADay) {
    Open(3);
    // One coin short of the price, the nearest case that must be refused. Neither the shields nor
    // the coins may change.
    SavesManager::gameProgress().coinsCount = data().pwShieldCost() - 1;
    const int shields = data().shieldsCount();
    ButtonExt& buy = ButtonOf("ShieldCoins");
    EXPECT_EQ(Caption(buy), "str.coins.value");
    buy.onClick().Raise();
    Settle();
    EXPECT_EQ(data().shieldsCount(), shields);
    EXPECT_EQ(Coins(), data().pwShieldCost() - 1);
    ASSERT_TRUE(shell().topPopup()->Get<PopupNoCoinsController>()) << "the advice on earning coins";
    Press(Key::Escape);
    // Escape takes away the advice alone. The shop stays open below it, which the condition relies
    // on when it dereferences the top popup, and so does the use of the buy button afterwards.
    ASSERT_TRUE(RunUntil([] { return !shell().topPopup()->Get<PopupNoCoinsController>(); }));

    // Exactly the price is enough, and nothing is left over.
    SavesManager::gameProgress().coinsCount = data().pwShieldCost();
    buy.onClick().Raise();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(data().shieldsCount(), shields + 1);
    EXPECT_EQ(buy.state(), ButtonExtState::Normal) << "for sale at any time";

    ButtonExt& free = ButtonOf("FreeShield");
    ASSERT_EQ(free.state(), ButtonExtState::Normal);
    free.onClick().Raise();
    // Raised twice, it gives one shield. With the one bought above that makes two more than at the
    // start.
    free.onClick().Raise();
    EXPECT_EQ(data().shieldsCount(), shields + 2);
    EXPECT_EQ(free.state(), ButtonExtState::Disabled);
}

TEST_F(ShopTest, ThePiggyBankFillsUpToWhatRunsBroughtOnceTheShopIsOpen) {
    GameProgressData& progress = SavesManager::gameProgress();
    // The multiplication comes first because these are whole numbers: 4 / 5 on its own would be 0.
    progress.piggyCoins = data().piggyCoinsMax() * 4 / 5;
    progress.piggyCoinsTarget = data().piggyCoinsMax() * 9 / 10;
    // Opened without the extra half second that Open runs, which could carry the bar past the 80%
    // it has to start from.
    GameStateController::InstantiatePopup(PopupShopTemplate, "test", -1);
    Settle();
    const Node& piggy = *shell().topPopup()->Find("PiggyBank");
    const ProgressBar& bar = *piggy.GetInChildren<ProgressBar>();
    EXPECT_EQ(bar.back().text(), "80.0%") << "what was shown last";
    const auto coins = [&piggy] {
        // Counts the node itself and everything below it. It is a std::function because a lambda
        // held in auto could not call itself by name.
        const std::function<int(const Node&)> count = [&count](const Node& node) {
            int found = node.name() == "Coin";
            for (const Node* child : node.children())
                found += count(*child);
            return found;
        };
        return count(piggy);
    };
    // Stops in the first frame that has coins, before any could land, so the count below is the
    // number thrown together.
    ASSERT_TRUE(RunUntil([&] { return coins() > 0; }, 3));
    EXPECT_EQ(coins(), 2) << "a tenth of the bank throws the fewest coins";
    RunSeconds(1.5f);
    EXPECT_EQ(bar.back().text(), "90.0%");
    EXPECT_EQ(coins(), 0) << "each coin goes when it lands";
    EXPECT_FALSE(data().animatePiggyBank());
}

TEST_F(ShopTest, BreakingAFullPiggyBankOpenEmptiesItsCell) {
    GameProgressData& progress = SavesManager::gameProgress();
    // With the amount and its target equal there is nothing left to fill, so the cell shows 100%
    // and its Collect part from the start.
    progress.piggyCoins = progress.piggyCoinsTarget = data().piggyCoinsMax();
    Open(0);
    const Node& piggy = Cell("PiggyBank");
    const ProgressBar& bar = *piggy.GetInChildren<ProgressBar>();
    ASSERT_EQ(bar.back().text(), "100.0%");
    ASSERT_TRUE(piggy.Find("Collect")->activeSelf());

    // Raised directly, without a purchase in the store. The cell has to look at the product and
    // answer only to its own.
    DataManager::OnProductPurchased.Raise(ProductId::CoinsPack3);
    EXPECT_TRUE(piggy.Find("Collect")->activeSelf()) << "another product";
    DataManager::OnProductPurchased.Raise(ProductId::PiggyBank);
    EXPECT_EQ(bar.back().text(), "0%");
    EXPECT_FALSE(piggy.Find("Collect")->activeSelf());
}

TEST_F(ShopTest, CellsOutOfSightShowAgainWhenAGamepadConnects) {
    // The fixture launches with a pad, and cells keep their content out of sight while one is
    // connected. It has to be gone before the shop opens, or nothing would be culled.
    platform.input().setJoystickNames({});
    ASSERT_TRUE(RunUntil([] { return !GamepadInput::Instance().connected(); }, 30));
    Open(0);
    ASSERT_FALSE(Cell("FreeBooster").GetInChildren<ButtonExt>()) << "culled while out of sight";
    platform.input().setJoystickNames({"Pad"});
    ASSERT_TRUE(RunUntil([] { return GamepadInput::Instance().connected(); }, 30));
    RunFrames(2);
    EXPECT_TRUE(Cell("FreeBooster").GetInChildren<ButtonExt>());
}

TEST_F(ShopTest, ARunningBundleOfferKeepsOneRowForEachPerk) {
    OfferState* offer = OffersController::Instance().GetOfferState(OfferName::BoostersPacks);
    ASSERT_TRUE(offer);
    // The bundle's cell is expected to be active only for a running offer, so the offer is started
    // before the shop opens.
    offer->StartFirstStep();
    Open(0);
    Node& bundle = Cell("BundleOfferBoosters");
    ASSERT_TRUE(bundle.active());
    const auto rows = [&bundle] { return bundle.GetAllInChildren<OfferCellPerkController>().size(); };
    const std::size_t shown = rows();
    EXPECT_GT(shown, 0u);
    // Fills a cell that is already filled. Rows added to the old ones instead of replacing them
    // would double the count.
    bundle.Get<CellShop>()->Initialize(CellShopType::BundleOfferBoosters);
    RunFrames();
    EXPECT_EQ(rows(), shown) << "a refill replaces the rows";
}

} // namespace
} // namespace quillrun

namespace quillrun {
namespace {

class OfferPopupTest : public ShellTest {};

TEST_F(OfferPopupTest, ShowsTheRunningStepAndStampsItsShowing) {
    OfferState& offer = *OffersController::Instance().GetOfferState(OfferName::BoostersPacks);
    offer.stepIndex = 1;
    offer.StartFirstStep();
    // Reset to zero so that a later value can only come from this showing.
    offer.lastShowTimestamp = 0;
    shell().ShowOfferPopupByName(OfferName::BoostersPacks, "test", "test");
    Settle();
    RunSeconds(0.5f);
    ASSERT_TRUE(shell().hasScreenOverlay());
    const auto* popup = shell().topPopup()->Get<PopupOfferController>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->popupOfferId(), "boosters_packsdeal_1");
    EXPECT_TRUE(PopupOfferController::isShowing());
    EXPECT_GT(offer.lastShowTimestamp, 0);
    EXPECT_EQ(shell().topPopup()->GetInChildren<ButtonExtIap>()->productId(), ProductId::BoosterPack1);

    Press(Key::Escape);
    ASSERT_TRUE(RunUntil([] { return !shell().hasScreenOverlay(); }));
    EXPECT_FALSE(PopupOfferController::isShowing());
}

/// Counted as shown as it starts; then the discount, the title, the perks, the words and the figures of the
/// time left and the price fly in, each from the other side than the one before.
TEST_F(OfferPopupTest, SixPartsFlyInFromAlternateSidesAndTheCloseButtonComesLast) {
    OfferState& offer = *OffersController::Instance().GetOfferState(OfferName::BoostersPacks);
    offer.StartFirstStep();
    offer.lastShowTimestamp = 0;
    shell().ShowOfferPopupByName(OfferName::BoostersPacks, "test", "test");
    RunFrames(2);
    // Two frames after the call the stamp already equals the present time, so the showing is
    // recorded as it starts and not once the parts have landed.
    EXPECT_EQ(offer.lastShowTimestamp, QvTimeManager::UnixUtcNow());
    // The screen has dimmed, and the pattern fades in.
    RunSeconds(0.25f);
    Node& popup = *shell().topPopup();
    // Inactive texts are searched too, since parts of the popup may still be switched off this
    // early.
    const auto texts = popup.GetAllInChildren<TextLocalizable>(Search::IncludeInactive);
    // The key must be present in the popup, because the result of the search is dereferenced
    // without a check.
    const auto labelled = [&texts](std::string_view key) -> Node& {
        const auto label = std::ranges::find_if(
            texts, [key](const TextLocalizable* text) { return text->localizableKey() == key; });
        return Ref(*label)->node();
    };
    Node& endsIn = labelled("str.specialOffer.endsIn");
    // Listed in the order of their flight. The checks below take the side from the index: even
    // ones come from the right and odd ones from the left.
    const std::array<Node*, 6> parts{labelled("str.offer.discount").parent(),
                                     &Ref(popup.Find("Header")->GetInChildren<TextLocalizable>())->node(),
                                     popup.GetInChildren<OfferCellPerkController>()->node().parent(),
                                     &endsIn,
                                     &endsIn.parent()->child(1),
                                     popup.GetInChildren<ButtonExtIap>()->node().parent()};
    std::vector<float> starts;
    for (const Node* part : parts)
        starts.push_back(part->anchoredPosition().x);
    const ButtonExt& close = *popup.Find("Close")->Get<ButtonExt>();
    EXPECT_EQ(close.state(), ButtonExtState::Disabled);

    ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 3));
    const float width = popup.Get<CanvasLayoutController>()->canvasSize().x;
    std::vector<float> rests;
    // A part that starts to the right of its rest gives a positive difference. So part 0 must have
    // travelled one canvas width to the left, and part 1 the same distance to the right.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        rests.push_back(parts[i]->anchoredPosition().x);
        EXPECT_NEAR(starts[i] - rests[i], i % 2 == 0 ? width : -width, 0.01f) << i;
    }
    EXPECT_EQ(close.state(), ButtonExtState::Normal);

    // On the way out each swings away from its side first, and then leaves by it.
    Press(Key::Escape);
    RunSeconds(0.05f);
    // Part 0 leaves to the right, so it must first be to the left of its rest, a negative offset.
    // The factor of -1 turns the odd parts round, and one comparison serves both sides.
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_LT((parts[i]->anchoredPosition().x - rests[i]) * (i % 2 == 0 ? 1 : -1), 0) << i;
    // Together with the 0.05 s above this is 0.25 s after the key, when each part is a full width
    // away. The popup must still exist then, as the parts are held by plain pointers.
    RunSeconds(0.2f);
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_NEAR(parts[i]->anchoredPosition().x - rests[i], i % 2 == 0 ? width : -width, 0.01f) << i;
}

TEST_F(OfferPopupTest, AnOfferWithoutAStateClosesThePopupAtOnce) {
    ASSERT_FALSE(OffersController::Instance().HasOfferState("gone"));
    shell().ShowOfferPopupByName("gone", "test", "test");
    // The popup has to go without being asked, and the touches blocked for its opening have to
    // come back with it.
    ASSERT_TRUE(RunUntil([] { return !shell().hasScreenOverlay() && shell().touchesEnabled(); }, 3));
    EXPECT_FALSE(PopupOfferController::isShowing());
}

} // namespace
} // namespace quillrun

namespace quillrun {
namespace {

class ShopMasksTest : public ShellTest {};

TEST_F(ShopMasksTest, TheOlderPanelShowsOnePageAtATimeAndNoSkipits) {
    ShopPanelController& panel = Instantiate(ShopPanelTemplate);
    RunFrames(2);
    EXPECT_EQ(panel.activeTab(), 0);
    EXPECT_FALSE(panel.node().Find("TabSkipits")->active());
    EXPECT_TRUE(panel.node().Find("Masks")->active());
    panel.node().Find("TabCoins")->Get<ButtonExt>()->onClick().Raise();
    // The index is 3 here, while the same tab is 2 in the shop popup. The indexes of the shops
    // cannot be exchanged.
    EXPECT_EQ(panel.activeTab(), 3);
    EXPECT_FALSE(panel.node().Find("Masks")->active());
    EXPECT_TRUE(panel.node().Find("Coins")->active());
    EXPECT_EQ(panel.node().Find("TabCoins")->Get<ButtonExt>()->state(), ButtonExtState::Disabled);
}

TEST_F(ShopMasksTest, AMasksOfferWithoutItsLookKeepsItsBlockHidden) {
    // A copy, changed and then put in place of the settings in use. The offer's state is kept
    // elsewhere and remains, which the assertion below makes sure of.
    OffersSettings settings = OffersSettings::Instance();
    std::erase_if(settings.offersData,
                  [](const OfferData& offer) { return offer.name == OfferName::UnlockMasks; });
    OffersSettings::Override(std::move(settings));
    ASSERT_TRUE(OffersController::Instance().HasOfferState(OfferName::UnlockMasks))
        << "only the look is gone";

    const Ref<ShopMasksController> page = Instantiate(ShopMasksTemplate);
    RunFrames(2);
    auto* block = page->node().GetInChildren<BlockOfferBundleController>(Search::IncludeInactive);
    ASSERT_TRUE(block);
    // Switched on by hand first, so that Initialize has something to hide and the check cannot
    // pass merely because the block was off already.
    block->node().SetActive(true);
    block->Initialize(OfferName::UnlockMasks);
    EXPECT_FALSE(block->node().activeSelf());
    RunFrames(2);
    EXPECT_FALSE(page->cards().empty()) << "the strip is built all the same";
}

TEST_F(ShopMasksTest, WearingAnotherMaskMovesTheWornMarkOnEveryCard) {
    const Ref<ShopMasksController> page = Instantiate(ShopMasksTemplate);
    RunFrames(2);
    // A reference to the page's own list. The iterator found in it below stays valid only while
    // the page does not rebuild its cards.
    const std::vector<Ref<BlockMaskController>>& cards = page->cards();
    ASSERT_GE(cards.size(), 2u);
    const auto caption = [](const BlockMaskController& card) {
        return card.node().GetInChildren<ButtonExt>(Search::IncludeInactive)->label()->localizableKey();
    };
    const int worn = data().activeMaskId();
    const auto wornCard =
        std::ranges::find_if(cards, [worn](const auto& card) { return card->maskData()->id == worn; });
    ASSERT_NE(wornCard, cards.end());
    EXPECT_EQ(caption(**wornCard), "str.btn.selected");
    EXPECT_EQ((*wornCard)->buttonAction(), BlockMaskButtonAction::Disabled);

    // Takes the first card that is not the worn one: card 1 if the worn one is card 0, otherwise
    // card 0. This is why at least two cards are required above.
    BlockMaskController& other = *cards[wornCard == cards.begin() ? 1 : 0];
    ASSERT_EQ(other.buttonAction(), BlockMaskButtonAction::Select) << "every mask is owned";
    other.BtnPressed();
    EXPECT_EQ(data().activeMaskId(), other.maskData()->id);
    EXPECT_EQ(caption(other), "str.btn.selected");
    // This card was not pressed; it has to follow the change made through the other one.
    EXPECT_EQ(caption(**wornCard), "str.btn.select");
}

} // namespace
} // namespace quillrun

namespace quillrun {
namespace {

class ShopBlocksTest : public ShellTest {
protected:
    // Makes a new root of a fixed size on every call, so a test that looks for nodes in it later
    // has to keep the reference.
    Node& Panel() {
        Node& panel = Node::Create();
        panel.setSize({140, 200});
        return panel;
    }
};

TEST_F(ShopBlocksTest, AProductWithoutAPriceCyclesItsDotsAndCannotBeBought) {
    BlockIapController& block = BlockIapTemplate(Panel(), "Pack");
    int pressed = -1;
    // The block hands this index to the action when it is pressed, which is why 4 is expected at
    // the end.
    block.setShopResourceIndex(4);
    block.setBtnPressedAction([&pressed](int index) { pressed = index; });
    block.UpdateButtonBuyWithProductId(ProductId::CoinsPack1);
    RunFrames();
    EXPECT_FALSE(block.hasPrice());
    EXPECT_EQ(block.buttonBuy()->state(), ButtonExtState::Disabled);
    std::set<std::string> dots;
    // At 60 frames a second and three steps a second, a step lasts 20 frames and the four texts
    // take 80. So 90 frames are enough to meet each of them.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        dots.insert(block.buttonBuy()->label()->text());
    }
    EXPECT_EQ(dots, (std::set<std::string>{"", ".", "..", "..."})) << "three steps a second";

    block.UpdateButtonBuyWithLocalizableKey("str.btn.view", false);
    // These 30 frames are longer than one step of 20, so dots that were still running would have
    // overwritten the caption.
    RunFrames(30);
    EXPECT_EQ(block.buttonBuy()->label()->localizableKey(), "str.btn.view") << "the dots have stopped";
    EXPECT_EQ(block.buttonBuy()->state(), ButtonExtState::Normal);
    block.BtnBuyPressed();
    EXPECT_EQ(pressed, 4);
}

TEST_F(ShopBlocksTest, TheTimedOfferCountsDownAndItsButtonGoesWhenItEnds) {
    data().setLocalOfferIndex(1);
    // The offer began ten minutes ago and is still running, so the button can be pressed at first.
    data().setLocalOfferTimestamp(QvTimeManager::UnixUtcNow() - 600);
    Node& panel = Panel();
    BlockOfferTemplate(panel);
    RunFrames(2);
    const ButtonExt& buy = *panel.Find("BuyOffer")->Get<ButtonExt>();
    EXPECT_EQ(buy.state(), ButtonExtState::Normal);
    // The block listens to the event and answers within the call; no frame is run before the state
    // is read.
    DataManager::OnLocalOfferDisabled.Raise();
    EXPECT_EQ(buy.state(), ButtonExtState::Disabled);
}

} // namespace
} // namespace quillrun

namespace quillrun {
namespace {

class SubScreenShopTest : public ShellTest {};

TEST_F(SubScreenShopTest, BuildsOnlyWhenAskedAndOffersNeitherSkipitsNorShieldsNorIdleIncome) {
    SubScreenShopController& shop = Instantiate(SubScreenShopTemplate);
    RunFrames(2);
    EXPECT_FALSE(shop.cell(CellShopType::FreeCoins)) << "nothing asks it to build its cells";
    shop.Initialize();
    RunFrames(2);
    // These kinds are not built, so cell() returns null for them. The skipits cells below do exist
    // and are merely inactive, so their nodes can be asked.
    for (const CellShopType none :
         {CellShopType::IdleIncome, CellShopType::FreeShield, CellShopType::ShieldCoins})
        EXPECT_FALSE(shop.cell(none)) << static_cast<int>(none);
    for (const CellShopType hidden : {CellShopType::Skipits, CellShopType::SkipitsPack2})
        EXPECT_FALSE(shop.cell(hidden)->node().activeSelf()) << static_cast<int>(hidden);
    EXPECT_FALSE(shop.node().Find("TabSkipits")->activeSelf());
    EXPECT_TRUE(shop.cell(CellShopType::CoinsPack5)->node().activeSelf());
}

TEST_F(SubScreenShopTest, OpensAtTheCellWaitingToBeSeenAndATabBringsItsFirstCellToTheEdge) {
    // Without items left to visit, it works out which to show.
    std::vector<CellShopType> waiting = data().shopItemsToVisit();
    if (waiting.empty())
        waiting = data().CalculateHighlightedShopItems();
    ASSERT_FALSE(waiting.empty());
    SubScreenShopController& shop = Instantiate(SubScreenShopTemplate);
    shop.Initialize();
    const ScrollView& strip = *shop.node().GetInChildren<ScrollView>();
    // Compared with the shop's own offset for that cell, so the test holds whatever the widths of
    // the cells before it.
    EXPECT_NEAR(strip.content().anchoredPosition().x, shop.CalculateContentOffsetX(waiting.front(), false),
                0.01f);

    // Tab 3 holds the boosters here, and its first cell is FreeBooster. In the shop popup that is
    // tab 4.
    shop.ButtonTabPressed(3);
    RunSeconds(0.4f);
    EXPECT_EQ(shop.activeTabIndex(), 3);
    EXPECT_NEAR(strip.content().anchoredPosition().x,
                shop.CalculateContentOffsetX(CellShopType::FreeBooster, false), 0.01f);
    // The content moves to the left as the strip scrolls on, so a negative x shows that it has
    // left its start. Tab 0 then has to bring it back to exactly 0.
    EXPECT_LT(strip.content().anchoredPosition().x, 0);
    shop.ButtonTabPressed(0);
    RunSeconds(0.4f);
    EXPECT_EQ(strip.content().anchoredPosition().x, 0) << "the offers begin the strip";
    EXPECT_EQ(shop.activeTabIndex(), 0);
}

} // namespace
} // namespace quillrun
