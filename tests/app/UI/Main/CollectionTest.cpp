/*
 * Checks the masks, powerups and events tabs of the main screen. Tests set up the save first, then
 * open a tab with Arrive, and from there read its cells, scroll position and focused button. The
 * save is shared state: a cell already drawn may need an update or a return into view before it
 * shows a direct change. Waits are matched to the glides and periodic checks they cover, so the
 * durations belong to what is tested.
 */
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Main/Collection/CellMaskUpgrade.h"
#include "app/UI/Main/Collection/CellPowerupUpgrade.h"
#include "app/UI/Main/Collection/MaskInfoController.h"
#include "app/UI/Main/Collection/SubScreenMasksController.h"
#include "app/UI/Main/Collection/SubScreenPowerupsController.h"
#include "app/UI/Main/Collection/UpgradeBlock.h"
#include "app/UI/Main/Events/NodeEventCell.h"
#include "app/UI/Main/Events/SubScreenEventsController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/UI/Button.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Localization/LocalizationManager.h"
#include "tests/app/UI/Main/MainScreenTest.h"

namespace quillrun {
namespace {

TEST(UpgradeNumbers, ANewItemNeedsTheBaseCardsAndPriceAndTheTopLevelNeedsNothing) {
    const UpgradeFormulas table{.maxLevel = 9,
                                .cardsTargetBaseValue = 10,
                                .cardsTargetIncrement = 5,
                                .upgradeCostBaseValue = 200,
                                .upgradeCostIncrement = 100};
    struct Case {
        int level;
        int cards;
        int needed;
        int price;
        bool ready;
        bool top;
    };
    // Cards needed are 10 + 5 * level and the price is 200 + 100 * level, so level 1 asks for 15
    // cards and 300 coins. At level 9 the formula still gives 55 and 1100, but ready stays false
    // however many cards are held.
    const Case cases[] = {{0, 10, 10, 200, true, false},
                          {0, 9, 10, 200, false, false},
                          {1, 12, 15, 300, false, false},
                          {9, 500, 55, 1100, false, true}};
    for (const Case& c : cases) {
        const UpgradeNumbers numbers = UpgradeNumbers::Of(c.level, c.cards, table);
        EXPECT_EQ(numbers.cardsNeeded, c.needed) << c.level;
        EXPECT_EQ(numbers.price, c.price) << c.level;
        EXPECT_EQ(numbers.ready, c.ready) << c.level << " " << c.cards;
        EXPECT_EQ(numbers.atMaximum, c.top) << c.level;
    }
    EXPECT_EQ(CellPowerupUpgrade::EffectText(5), "5.0");
    // 2.25 is exact in binary and lies halfway between two results; the tie goes to the even
    // digit, which gives 2.2 and not 2.3.
    EXPECT_EQ(CellPowerupUpgrade::EffectText(2.25f), "2.2");
}

class CollectionTest : public MainScreenTest {
protected:
    static MaskState& Mask(int maskId) { return *progress().FindMaskState(maskId); }
    static SubScreenMasksController& MasksTab() {
        return *Ref(shell().subScreen()->Get<SubScreenMasksController>());
    }
    // Looks a cell up by its mask's id, not by its place in the strip. It returns a reference and
    // so has no way to say "none"; an id without a cell throws, which fails the test there and
    // then.
    static CellMaskUpgrade& MaskCell(int maskId) {
        for (const Ref<CellMaskUpgrade>& cell : MasksTab().cells()) {
            if (cell->maskId() == maskId)
                return *cell;
        }
        throw std::runtime_error("no cell");
    }
};

TEST_F(CollectionTest, AMaskCellOffersItsUpgradeOnceTheCardsSufficeAndTakesCoinsOnlyWhenTheyDo) {
    const int maskId = data().activeMaskId();
    const int needed = data().masksUpgradeData().cardsTargetBaseValue;
    // One card short, set before the tab is built, so the cell's first drawing already has to hide
    // the upgrade button.
    Mask(maskId).cards = needed - 1;
    Arrive(ScreenMainController::Masks);
    CellMaskUpgrade& cell = MaskCell(maskId);
    EXPECT_EQ(cell.button().priority(), 2);
    EXPECT_FALSE(cell.upgradeButton().node().active());

    Mask(maskId).cards = needed;
    // The save was written to directly, so the cell has to be told to draw itself again before its
    // upgrade button can appear.
    cell.UpdateContent();
    ASSERT_TRUE(cell.upgradeButton().node().active());
    // Too few coins for the price: the button can be pressed, but level and coins must both stay
    // as they are.
    progress().coinsCount = 10;
    cell.upgradeButton().Activate();
    RunSeconds(0.5f);
    EXPECT_EQ(Mask(maskId).level, 0);
    EXPECT_EQ(data().coinsCount(), 10);

    progress().coinsCount = 1000;
    cell.upgradeButton().Activate();
    RunSeconds(0.5f);
    EXPECT_EQ(Mask(maskId).level, 1);
    // The upgrade uses up the cards it needed. Exactly that many were held, so none are left and
    // the button hides again.
    EXPECT_EQ(Mask(maskId).cards, 0);
    EXPECT_EQ(data().coinsCount(), 1000 - data().masksUpgradeData().upgradeCostBaseValue);
    EXPECT_FALSE(cell.upgradeButton().node().active());
}

/// Only the masks in view are drawn; one that scrolls in draws itself from the save as it then stands.
TEST_F(CollectionTest, AMaskCellOutOfViewHidesItsContentAndDrawsItAnewWhenItComesBack) {
    Arrive(ScreenMainController::Masks);
    const auto& cells = MasksTab().cells();
    // The strip must hold more cells than fit in view, or the last one would be drawn from the
    // start and the test would prove nothing.
    ASSERT_GT(cells.size(), 8u);
    CellMaskUpgrade& first = *cells.front();
    CellMaskUpgrade& last = *cells.back();
    EXPECT_TRUE(first.button().content().activeSelf());
    EXPECT_FALSE(last.button().content().activeSelf());

    // Changed while the cell is hidden and without a call to UpdateContent, so the 3 on the bar
    // can only come from the drawing done on its return.
    Mask(last.maskId()).cards = 3;
    ScrollView& strip = *Ref(shell().subScreen()->GetInChildren<ScrollView>());
    // Asks for a point far beyond the end and lets Clamped cut it back, which reaches the last
    // cell without knowing the strip's width.
    strip.content().setAnchoredPosition(strip.Clamped({-1e5f, 0}));
    RunFrames(1);
    EXPECT_FALSE(first.button().content().activeSelf());
    ASSERT_TRUE(last.button().content().activeSelf());
    const ProgressBar& cards = *Ref(last.node().GetInChildren<ProgressBar>());
    EXPECT_EQ(cards.back().text(),
              LocalizationManager::Instance().GetTextValue(
                  cards.back().localizableKey(), {3, data().masksUpgradeData().cardsTargetBaseValue}));
}

/// The grid turns round for a language read from the right; the strip must then show the first mask, from
/// wherever it was (here a mask in the middle).
TEST_F(CollectionTest, ALanguageChangeTakesTheMaskStripBackToTheFirstMask) {
    const auto& masks = MasksSettings::masksList();
    const int middle = masks[masks.size() / 2]->id;
    Mask(middle).purchased = true;
    // Made active before the tab is built, so the strip opens on the middle mask and the first one
    // starts out of view.
    data().setActiveMaskId(middle);
    Arrive(ScreenMainController::Masks);
    RunSeconds(1);
    const Node* view = MaskCell(0).node().parent();
    // Climbs from a cell to the node that carries the scroll view, whose rectangle is the visible
    // window.
    while (!view->Get<ScrollView>())
        view = view->parent();
    // A mask counts as shown when the centre of its cell is in the window, so a cell cut by the
    // edge counts only if its centre is inside.
    const auto shown = [view](int maskId) {
        return view->worldRect().Contains(MaskCell(maskId).node().worldRect().center());
    };
    ASSERT_TRUE(shown(middle));
    ASSERT_FALSE(shown(0));

    for (const std::string_view language : {"arabic", "english"}) {
        LocalizationManager::Instance().SetLanguage(language);
        // A single frame is enough: the strip has to jump to the first mask, not glide there.
        RunFrames(1);
        EXPECT_TRUE(shown(0)) << language;
        EXPECT_FALSE(shown(middle)) << language;
        // Takes the strip back to the middle mask, so the next language change starts away from
        // the first mask as well.
        MasksTab().SelectNextHighlightedCell();
        RunSeconds(1);
        ASSERT_TRUE(shown(middle)) << language;
    }
}

/// A further press of the tab glides to the next mask worth a look; the pad's focus follows once it is there.
TEST_F(CollectionTest, TheMasksTabMovesThePadFocusWhenItsGlideEnds) {
    const auto& masks = MasksSettings::masksList();
    const int ready = masks[masks.size() / 2]->id;
    // The mask made ready must not be the active one, on which the tab opens, or there would be
    // nowhere to glide to.
    ASSERT_NE(ready, data().activeMaskId());
    Mask(ready).purchased = true;
    Mask(ready).cards = data().masksUpgradeData().cardsTargetBaseValue;
    Arrive(ScreenMainController::Masks);
    RunSeconds(1);
    const ButtonExt* before = shell().activeButton();
    ASSERT_TRUE(before);

    MasksTab().SelectNextHighlightedCell();
    // The two waits bracket the end of the glide: the focus has not moved at 0.5 s and has moved
    // by 0.65 s.
    RunSeconds(0.5f);
    EXPECT_EQ(shell().activeButton(), before) << "still gliding";
    RunSeconds(0.15f);
    EXPECT_NE(shell().activeButton(), before);
}

TEST_F(CollectionTest, TheMaskInfoWearsTheMaskAndThenOffersNothingMore) {
    // Any mask but the active one will do, since the button has to start out selectable.
    const int other = data().activeMaskId() == 0 ? 1 : 0;
    Arrive(ScreenMainController::Masks);
    shell().ShowMaskInfo("test", other);
    ASSERT_TRUE(PopupOpens<MaskInfoController>());
    RunSeconds(0.3f);
    ButtonExt& select = *Ref(shell().topPopup()->Find("Select")->Get<ButtonExt>());
    EXPECT_EQ(select.state(), ButtonExtState::Normal);
    Tap("Select");
    RunSeconds(0.3f);
    EXPECT_EQ(data().activeMaskId(), other);
    EXPECT_EQ(select.state(), ButtonExtState::Disabled);
    EXPECT_EQ(select.label()->localizableKey(), "str.btn.selected");
}

TEST_F(CollectionTest, ThePowerupsTabOpensOnTheShieldWhenNothingIsReady) {
    Arrive(ScreenMainController::Powerups);
    const auto& cells = Ref(shell().subScreen()->Get<SubScreenPowerupsController>())->cells();
    ASSERT_FALSE(cells.empty());
    // Priority 2 marks the one cell the tab opens on and 1 the others, as with the active mask's
    // cell and the focused event.
    for (const Ref<CellPowerupUpgrade>& cell : cells)
        EXPECT_EQ(cell->button().priority(), cell->powerupType() == PowerupType::Shield ? 2 : 1);
}

/// The row turns round for a language read from the right, and must then show the shield from wherever it was
/// (here the middle powerup, which would stay in view).
TEST_F(CollectionTest, ALanguageChangeTakesThePowerupRowBackToTheShield) {
    Arrive(ScreenMainController::Powerups);
    RunSeconds(1);
    const auto& cells = Ref(shell().subScreen()->Get<SubScreenPowerupsController>())->cells();
    // Searches by type through a projection and dereferences the result unchecked, so ask only for
    // a type that has a cell in the row.
    const auto cellOf = [&](PowerupType type) -> const CellPowerupUpgrade& {
        return **std::ranges::find(cells, type, &CellPowerupUpgrade::powerupType);
    };
    ScrollView& row = *Ref(shell().subScreen()->GetInChildren<ScrollView>());
    const auto shown = [&](const CellPowerupUpgrade& cell) {
        return row.node().worldRect().Contains(cell.node().worldRect().center());
    };
    const CellPowerupUpgrade& shield = cellOf(PowerupType::Shield);
    ASSERT_TRUE(shown(shield));

    for (const std::string_view language : {"arabic", "english"}) {
        // On the middle powerup, which stays in the middle when the row turns round.
        row.ScrollTo(cells[cells.size() / 2]->node());
        RunFrames(1);
        // Asserted before the language changes, because a shield already in view would make the
        // next check pass without any scrolling.
        ASSERT_FALSE(shown(shield)) << language;
        LocalizationManager::Instance().SetLanguage(language);
        RunFrames(1);
        EXPECT_TRUE(shown(shield)) << language;
    }
}

TEST_F(CollectionTest, TheEventsTabHoldsNineEqualCellsAndStepsThroughThoseThatWantAttention) {
    Arrive(ScreenMainController::Events);
    auto& tab = *Ref(shell().subScreen()->Get<SubScreenEventsController>());
    const auto& cells = tab.cells();
    ASSERT_EQ(cells.size(), 9u);
    for (const Ref<NodeEventCell>& cell : cells)
        EXPECT_EQ(cell->node().size().y, cells.front()->node().size().y);

    const std::vector<GameState> wanted = data().CalculateHighlightedEvents();
    ASSERT_GE(wanted.size(), 2u);
    // The wanted events need not come in the order of the cells, while the tab steps down its
    // list, so they are put in list order before being compared.
    std::vector<GameState> inListOrder;
    for (const Ref<NodeEventCell>& cell : cells) {
        if (std::ranges::count(wanted, cell->eventId()) > 0)
            inListOrder.push_back(cell->eventId());
    }
    EXPECT_EQ(cells[static_cast<std::size_t>(tab.focusedCellIndex())]->eventId(), inListOrder[0]);
    EXPECT_EQ(cells[static_cast<std::size_t>(tab.focusedCellIndex())]->button().priority(), 2);
    // The tab is already open; pressing it again moves the focus on to the next event that wants
    // attention.
    Tap("TabEvents");
    EXPECT_EQ(cells[static_cast<std::size_t>(tab.focusedCellIndex())]->eventId(), inListOrder[1]);
}

TEST_F(CollectionTest, ButtonsOfEventCellsScrolledPastTheTopStayStackedAndComeBackWithTheirCells) {
    Arrive(ScreenMainController::Events);
    auto& tab = *Ref(shell().subScreen()->Get<SubScreenEventsController>());
    const auto& cells = tab.cells();
    const Node& viewport = *tab.pinningPlace(0).parent();
    // The viewport's last child is drawn on top. It has to be the node that holds the cells, so
    // that cells still in the list pass over the pinned stack.
    ASSERT_EQ(viewport.child(viewport.childCount() - 1).Get<NodeEventCell>(), nullptr);
    ASSERT_EQ(&viewport.child(viewport.childCount() - 1), cells[0]->node().parent())
        << "drawn above the stack";

    // Translates the shell's focused button into its cell, or null when the focus is on something
    // that is not an event cell.
    const auto focusedCell = [&]() -> const NodeEventCell* {
        for (const Ref<NodeEventCell>& cell : cells) {
            if (shell().activeButton() == &cell->button())
                return cell.get();
        }
        return nullptr;
    };
    // The limit of 12 presses ends the loop if the focus gets stuck, and the assertion after it
    // then reports that. The wait after each press lets the list scroll to the newly focused cell.
    for (int presses = 0; presses < 12 && focusedCell() != cells.back().get(); ++presses) {
        Press(PadButton::Down);
        RunSeconds(0.4f);
    }
    ASSERT_EQ(focusedCell(), cells.back().get());

    std::size_t pinned = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Node& place = tab.pinningPlace(i);
        // Each place sits 2 units lower than the one before, so the top of place 3 is 6 below that
        // of place 0 and an edge of every pinned button stays visible.
        EXPECT_FLOAT_EQ(place.worldRect().max().y, tab.pinningPlace(0).worldRect().max().y - 2.0f * i) << i;
        // A cell is past once its top is level with or above the top of its place. Its content
        // then moves under the place and takes its rectangle; otherwise it stays in the cell.
        const bool past = cells[i]->node().worldRect().max().y >= place.worldRect().max().y;
        EXPECT_EQ(cells[i]->content().parent(), past ? &place : &cells[i]->node()) << i;
        EXPECT_EQ(cells[i]->content().worldRect(), (past ? place : cells[i]->node()).worldRect()) << i;
        // A script names one cell's button by the cell, wherever the button rests.
        EXPECT_EQ(cells[i]->node().name(), ToString(cells[i]->eventId()));
        EXPECT_EQ(cells[i]->content().parent()->name(), cells[i]->node().name()) << i;
        pinned += past ? 1 : 0;
    }
    ASSERT_GE(pinned, 2u);
    // With three pinned, for instance, cell 1 is covered and ignores touches, while cell 2 lies on
    // top of the stack and takes them.
    EXPECT_FALSE(cells[pinned - 2]->content().Get<Button>()->interactable()) << "covered but for its edge";
    EXPECT_TRUE(cells[pinned - 1]->content().Get<Button>()->interactable());

    // Climbing back, the gamepad reaches each pinned button, and the list brings its cell into view.
    for (int presses = 0; presses < 12 && focusedCell() != cells.front().get(); ++presses) {
        Press(PadButton::Up);
        RunSeconds(0.4f);
        if (const NodeEventCell* cell = focusedCell(); cell && cell != cells.front().get()) {
            EXPECT_EQ(cell->content().parent(), &cell->node());
        }
    }
    ASSERT_EQ(focusedCell(), cells.front().get());
    // Starts from the second cell: being level with its place already counts as past, so the first
    // can rest in its place even with the list back at the top.
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->content().parent(), &cells[i]->node()) << i;
    for (const Ref<NodeEventCell>& cell : cells)
        EXPECT_TRUE(cell->content().Get<Button>()->interactable());
}

TEST_F(CollectionTest, ACellWhoseCountdownRunsOutBeginsItsEventWithinASecond) {
    Arrive(ScreenMainController::Events);
    const std::vector<NodeEventCell::Event> events = EventsInList();
    const auto waiting = std::ranges::find_if(events, [](const NodeEventCell::Event& event) {
        return event.status() == EventStatus::Undefined && event.timeToNext() > 0;
    });
    ASSERT_NE(waiting, events.end()) << "an event waits for its next occurrence";
    // Moves the clock to the very moment the event is due; the 1.1 s that follow leave room for a
    // check made once a second.
    platform.clock().setUtcNow(platform.clock().utcNow() + waiting->timeToNext());
    RunSeconds(1.1f);
    // Asks the entry found before the clock moved, so status() has to work out the present state
    // and not repeat an earlier one.
    EXPECT_EQ(waiting->status(), EventStatus::InProgress) << ToString(waiting->eventId);
}

} // namespace
} // namespace quillrun
