/*
 * Follows the strip of league places that comes with the popup at a run's end, from the popup's
 * first frames until the player's cell has stopped climbing. The fixture opens the main menu with
 * the skulls league in progress; ShowAfterRun then credits a run, shows the defeat popup and
 * reports the places before and after. The scores live in the saved league state, so they have to
 * be set before the popup is shown.
 */
#include "app/UI/Events/EventSculls/ScullsResultStrip.h"

#include "app/Events/EventSculls/EventSculls.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// Noon UTC on 26 December 2026, a day into a skulls league.
constexpr double ScullsRunning = 1'798'290'000;

class ScullsResultStripTest : public ShellTest {
protected:
    ScullsResultStripTest() : ShellTest(ScullsRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        ASSERT_TRUE(EventSculls::inProgress());
        shell().ChangeGameState(GameState::MainMenu, ChangeScreenAnimation::None);
        Settle();
    }

    // The reference points into the saved list of players, so changes made through it are what the
    // league reads. A missing player throws, which ends the test instead of handing back nothing.
    static EventPlayerData& Player() {
        for (EventPlayerData& player : SavesManager::gameProgress().eventScullsState.players)
            if (player.you)
                return player;
        throw std::logic_error("no player");
    }
    static const ESFooterCell& PlayerCell(const ESFooterController& strip) {
        for (const Ref<ESFooterCell>& cell : strip.cells())
            if (cell->isPlayer())
                return *cell;
        throw std::logic_error("no player's cell");
    }

    /// A run has brought `skulls`; the defeat popup comes in and its strip has played out. Answers the
    /// player's place at the start and at the end.
    std::pair<int, int> ShowAfterRun(int skulls) {
        Player().score = Player().score1 = 0;
        EventSculls::IncrementScore(skulls);
        Player().score1 += skulls;
        shell().ShowStageDefeat("test", {});
        RunFrames(2);
        _strip = shell().topPopup()->GetInChildren<ESFooterController>();
        EXPECT_EQ(EventSculls::currentScore(), 0) << "the run's skulls are not shown again on the league";
        // Read before Settle, while the player still stands at the old place; later the climb
        // could be under way.
        const int start = PlayerCell(*_strip).placeValue();
        Settle();
        // The strip slides in before the player sets off.
        RunSeconds(0.15f);
        // The short wait above is needed because animating() is still false before the climb
        // begins, and this loop would then end at once.
        EXPECT_TRUE(RunUntil([&] { return !_strip->animating(); }, 3));
        RunSeconds(0.5f);
        return {start, PlayerCell(*_strip).placeValue()};
    }

    Ref<ESFooterController> _strip;
};

/// Once the popup is in, the player's icon climbs to its new place past each rival, and every place from the
/// new one to the old is then held by one cell.
TEST_F(ScullsResultStripTest, ThePlayerClimbsToItsNewPlacePastEachRival) {
    const auto [start, end] = ShowAfterRun(60);
    // userRank() counts from 0 and places from 1, hence the added one.
    EXPECT_EQ(end, EventSculls::userRank() + 1);
    EXPECT_LT(end, start);
    const int ticks = platform.audio().CountPlayed("ui/overtake");
    EXPECT_GT(ticks, 0);
    // A climb from place 9 to 4 passes five rivals, so it may tick five times at most.
    EXPECT_LE(ticks, start - end) << "ticks closer than their cooldown make one";
    std::vector<int> places;
    for (const Ref<ESFooterCell>& cell : _strip->cells())
        places.push_back(cell->placeValue());
    std::ranges::sort(places);
    EXPECT_EQ(std::ranges::adjacent_find(places), places.end());
}

TEST_F(ScullsResultStripTest, ThePlayerSetsOffOnlyOnceTheStripHasSlidIn) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "results" : "defeat");
        // Cleared in each pass, so that the popup for a won run also has a climb from zero to
        // show.
        Player().score = Player().score1 = 0;
        EventSculls::IncrementScore(60);
        Player().score1 += 60;
        if (won)
            shell().ShowStageResults({});
        else
            shell().ShowStageDefeat("test", {});
        RunFrames(2);
        const Ref<ESFooterController> strip = shell().topPopup()->GetInChildren<ESFooterController>();
        ASSERT_TRUE(strip);
        const Node& block = *strip->node().parent();
        ASSERT_TRUE(RunUntil([&] { return strip->animating(); }, 3));
        EXPECT_EQ(block.anchoredPosition().y, 0) << "the strip is in";
        ASSERT_TRUE(RunUntil([&] { return !strip->animating(); }, 3));
        shell().CloseTopPopup();
        Settle();
    }
}

TEST_F(ScullsResultStripTest, ARunThatChangesNoPlaceMovesNothing) {
    // Taken before ShowAfterRun zeroes the player's scores, so the test also relies on that reset
    // leaving the place as it was.
    const int rank = EventSculls::userRank();
    const auto [start, end] = ShowAfterRun(0);
    EXPECT_EQ(start, rank + 1);
    EXPECT_EQ(end, start);
    EXPECT_EQ(platform.audio().CountPlayed("ui/overtake"), 0);
}

TEST_F(ScullsResultStripTest, ItsHostPopupStandsTenUnitsHigher) {
    const auto panelRest = [this] {
        shell().ShowStageDefeat("test", {});
        Settle();
        RunSeconds(0.5f);
        return shell().topPopup()->Find("Panel")->worldRect().center().y;
    };
    const float withStrip = panelRest();
    ASSERT_NE(shell().topPopup()->GetInChildren<ESFooterController>(), nullptr);
    // An unfinished tutorial keeps the strip out of the popup, which gives the height to compare
    // with. The first popup is not closed, so topPopup() has to answer the newer one.
    SavesManager::gameProgress().tutorialComplete = false;
    const float without = panelRest();
    ASSERT_EQ(shell().topPopup()->GetInChildren<ESFooterController>(), nullptr);
    EXPECT_FLOAT_EQ(withStrip - without, 10);
}

} // namespace
} // namespace quillrun
