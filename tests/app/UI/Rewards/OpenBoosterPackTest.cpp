/*
 * Checks the booster pack popup: the grid its cards are laid out in, when a pack is credited, and
 * what taps, Skip and the back button do at each stage. The grid test needs only static functions,
 * while the others arrive on the main screen, queue packs and then open the popup, which works
 * through that queue. One tap bursts a pack and the next moves on to the following pack or closes.
 * Waits has to succeed between taps, as it tells when the popup is ready for input.
 */
#include "app/UI/Rewards/OpenBoosterPackController.h"
#include "app/UI/Rewards/UpgradeCard.h"
#include "helpers/Localization/TextLocalizable.h"
#include "tests/app/UI/Main/MainScreenTest.h"

namespace quillrun {
namespace {

TEST(UpgradeCardGrid, SevenCardsLieInRowsOfTwoThreeAndTwoAndASingleOneInTheMiddle) {
    // The rows lie at y, 0 and -y. A pair stands at -x/2 and x/2, a row of three at -x, 0 and x.
    // So index 4 of seven, the third in the middle row, is at (x, 0), and index 6, the second of
    // the last pair, at (x/2, -y).
    const Vec2 offset = UpgradeCard::CardsOffset;
    EXPECT_EQ(UpgradeCard::TargetPosition(0, 7), (Vec2{-offset.x / 2, offset.y}));
    EXPECT_EQ(UpgradeCard::TargetPosition(4, 7), (Vec2{offset.x, 0}));
    EXPECT_EQ(UpgradeCard::TargetPosition(6, 7), (Vec2{offset.x / 2, -offset.y}));
    const int rows[] = {0, 0, 1, 1, 1, 2, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(UpgradeCard::RowIndex(i, 7), rows[i]) << i;
    EXPECT_EQ(UpgradeCard::TargetPosition(0, 1), Vec2{});
    // Index 9 of nine is one past the end and gives the origin.
    EXPECT_EQ(UpgradeCard::TargetPosition(9, 9), Vec2{});
    EXPECT_EQ(UpgradeCard::RowIndex(8, 9), 2);
    // Three cards make a pair with a single card below it. Two rows lie at y/2 and -y/2, and the
    // single card is centred.
    EXPECT_EQ(UpgradeCard::TargetPosition(2, 3), (Vec2{0, -offset.y / 2}));
}

class OpenBoosterPackTest : public MainScreenTest {
protected:
    // Null both when no popup is open and when the top one is of another kind, so it can be polled
    // while popups change.
    static OpenBoosterPackController* Popup() {
        Node* top = shell().topPopup();
        return top ? top->Get<OpenBoosterPackController>() : nullptr;
    }
    // Reads the text even while the counter is hidden, as it is with a single pack.
    static std::string Counter() {
        return shell()
            .topPopup()
            ->Find("Footer")
            ->GetInChildren<TextLocalizable>(Search::IncludeInactive)
            ->text();
    }
    static bool SkipShown() {
        const Node* skip = shell().topPopup()->Find("Skip");
        return skip && skip->active();
    }
    /// Presses A on the pack, and runs until it has burst.
    void Open() {
        Press(PadButton::A);
        ASSERT_TRUE(RunUntil([] { return Popup()->opened(); }, 1));
    }

    /// Until the pack or the cards wait for the next tap.
    [[nodiscard]] bool Waits() {
        // Two frames let a press just made take effect; without them the state from before it
        // could pass the check at once.
        RunFrames(2);
        return RunUntil([] { return Popup() && shell().touchesEnabled() && focused() == "Pack"; });
    }
};

TEST_F(OpenBoosterPackTest, OnePackIsCreditedAtTheTapAndCountsUpBeforeTheNextTapCloses) {
    Arrive();
    data().AddBoosterPack(BoosterPackType::Rare, 1, "test");
    shell().OpenBoosterPack("test");
    ASSERT_TRUE(Waits());
    EXPECT_FALSE(shell()
                     .topPopup()
                     ->Find("Footer")
                     ->GetInChildren<TextLocalizable>(Search::IncludeInactive)
                     ->node()
                     .activeSelf());
    EXPECT_FALSE(SkipShown());
    EXPECT_EQ(Popup()->popupId(), "booster_pack_rare");
    // The card exists before the pack bursts, and the same one is read again afterwards.
    const UpgradeCard& card = *Popup()->cards().front();
    EXPECT_EQ(card.view().count->text(), "0");

    Open();
    // The pack leaves the queue as it bursts, before the count on the card has finished, so
    // closing early cannot leave it to be opened twice.
    EXPECT_FALSE(data().hasBoosterPackToOpen());
    ASSERT_TRUE(Waits());
    RunSeconds(1);
    EXPECT_EQ(card.view().count->text(), fmt::format("+{}", card.cardsCount()));

    const Ref<Node> popup = shell().topPopup();
    Press(PadButton::A);
    ASSERT_TRUE(RunUntil([popup] { return !popup; }, 3));
}

TEST_F(OpenBoosterPackTest,
       TheGlareCrossesTheWaitingPackAfterThreeSecondsAndAgainFiveAfterThatAndNotOnceItIsOpen) {
    Arrive();
    data().AddBoosterPack(BoosterPackType::Default, 2, "test");
    const Ref<Node> popup = shell().OpenBoosterPack("test");
    const Node& window = *Ref(popup->Find("Shine"));
    const Node& streak = window.child(0);
    std::vector<float> crossings;
    bool was = false;
    // Has to match the length of a frame in RunFrames, since t stands for the time that has
    // passed.
    constexpr float Frame = 1.f / 60;
    for (float t = Frame; t < 10; t += Frame) {
        RunFrames(1);
        // Only the frame in which the streak appears is noted, so a crossing that lasts many
        // frames counts once.
        if (streak.active() && !was)
            crossings.push_back(t);
        was = streak.active();
    }
    ASSERT_EQ(crossings.size(), 2u);
    // The screen dims for 0.7 s before the pack comes, and the glare's 3 s of rest begin with the pack.
    EXPECT_NEAR(crossings[0], 3.7, 0.1);
    // Measured from start to start, so it holds the crossing as well as the five seconds of rest.
    // A third would begin near 14.3 s, after the loop has ended.
    EXPECT_NEAR(crossings[1] - crossings[0], 5.3, 0.05);

    Open();
    EXPECT_FALSE(window.active());
}

TEST_F(OpenBoosterPackTest, ThreePacksCountOffAndSkipCreditsTheRestWithoutShowingThem) {
    Arrive();
    data().AddBoosterPack(BoosterPackType::Default, 3, "test");
    // Kept to compare the difference, since the save may already count opened packs.
    const int openedBefore = progress().openedBoostersCount;
    shell().OpenBoosterPack("test");
    ASSERT_TRUE(Waits());
    EXPECT_EQ(Counter(), "PACK 1 OF 3");
    EXPECT_FALSE(SkipShown());
    Open();
    ASSERT_TRUE(Waits());
    Press(PadButton::A);
    ASSERT_TRUE(RunUntil([] { return Counter() == "PACK 2 OF 3"; }));
    ASSERT_TRUE(Waits());
    EXPECT_EQ(Counter(), "PACK 2 OF 3");
    EXPECT_TRUE(SkipShown());
    // The second pack is still closed, so Skip has two packs to credit, this one and the third.
    EXPECT_FALSE(Popup()->opened());

    const Ref<Node> popup = shell().topPopup();
    RunSeconds(0.5f);
    Tap("Skip");
    ASSERT_TRUE(RunUntil([popup] { return !popup; }, 3));
    EXPECT_FALSE(data().hasBoosterPackToOpen());
    // One opened by hand and two through Skip.
    EXPECT_EQ(progress().openedBoostersCount, openedBefore + 3);
}

TEST_F(OpenBoosterPackTest, AnEmptyQueueClosesAtOnceWithoutNamingAPack) {
    Arrive();
    // The popup is still created and returned for an empty queue, and then closes without a press.
    const Ref<Node> popup = shell().OpenBoosterPack("test");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Get<OpenBoosterPackController>()->popupId(), "");
    ASSERT_TRUE(RunUntil([popup] { return !popup; }, 3));
    // Closing this way must also give the input back, or the main screen would stay blocked.
    EXPECT_TRUE(shell().touchesEnabled());
}

TEST_F(OpenBoosterPackTest, APackOfAGradeThisVersionDoesNotKnowLooksOrdinaryAndCanBeOpened) {
    Arrive();
    // As a save from elsewhere might hold it, had validation let it through.
    progress().boosterPacks = {static_cast<BoosterPackType>(7), BoosterPackType::Rare};
    shell().OpenBoosterPack("test");
    ASSERT_TRUE(Waits());
    // Grade 7 falls back to the default id and to the plain header without a number.
    EXPECT_EQ(Popup()->popupId(), "booster_pack_default");
    EXPECT_EQ(Popup()->headerKey(), "str.boosters");
    Open();
    ASSERT_TRUE(Waits());
    Press(PadButton::A);
    // The next tap brings the Rare pack, whose header has a number, so the unknown pack did not
    // hold up the queue.
    EXPECT_TRUE(RunUntil([] { return Popup()->headerKey() == "str.boosters.0"; }, 3));
    // A negative grade checks the lower end of the range, as 7 did the upper.
    EXPECT_EQ(OpenBoosterPackController::HeaderKey(static_cast<BoosterPackType>(-1)), "str.boosters");
}

TEST_F(OpenBoosterPackTest, TheBackButtonWaitsForTheLastPackToBeOpened) {
    Arrive();
    data().AddBoosterPack(BoosterPackType::Default, 1, "test");
    shell().OpenBoosterPack("test");
    ASSERT_TRUE(Waits());
    Press(PadButton::B);
    // Long enough for a closing popup to be noticed; it has to be still there while its pack is
    // unopened.
    RunSeconds(0.5f);
    ASSERT_TRUE(Popup());
    Open();
    ASSERT_TRUE(Waits());
    const Ref<Node> popup = shell().topPopup();
    Press(PadButton::B);
    ASSERT_TRUE(RunUntil([popup] { return !popup; }, 3));
}

} // namespace
} // namespace quillrun
