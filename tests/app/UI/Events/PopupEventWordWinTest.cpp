/*
 * Plays the end of a word event: every letter is found, the clock moves past the day, and the win
 * popup must hold until its claim. The Ref to the popup doubles as a sign of life, turning false
 * once the node is destroyed.
 */
#include "app/Events/EventWord/EventWord.h"
#include "app/UI/Kit/SlidingBlock.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// 13:00 UTC on 26 December 2026, an hour into that day's word.
constexpr double WordRunning = 1'798'290'000;
constexpr int Day = 86'400;

class PopupEventWordWinTest : public ShellTest {
protected:
    PopupEventWordWinTest() : ShellTest(WordRunning) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
        // A fatal failure in SetUp keeps the test body from running without a word in progress.
        ASSERT_TRUE(EventWord::inProgress());
    }

    static void FindEveryLetter() {
        EventWordState& word = SavesManager::gameProgress().eventWordState;
        // Copies the letters from the current word itself, so the helper suits whichever word the
        // day brings.
        word.letters.assign(word.word.begin(), word.word.end());
    }
};

/// The day of the word is over, and the next has begun: a second press would complete that one as well.
TEST_F(PopupEventWordWinTest, OnlyTheFirstClaimCountsAndThePopupWaitsForIt) {
    FindEveryLetter();
    // Kept as a copy taken before the claim, since the claim brings in the next word and the last
    // checks compare the two.
    const std::string found = EventWord::word();
    platform.clock().Advance(Day);
    ASSERT_TRUE(EventWord::timeIsOver());
    const Ref<Node> popup = shell().CheckEventWordWinPopup();
    ASSERT_TRUE(popup);
    RunFrames(2);
    const SlidingBlock& block = *popup->Find("BottomBlock")->Get<SlidingBlock>();
    EXPECT_EQ(block.node().anchoredPosition().y, block.hiddenY()) << "Claim waits below the screen";
    Settle();
    RunSeconds(0.5f);
    EXPECT_EQ(block.node().anchoredPosition().y, 0) << "and rises once the popup is in";
    EXPECT_EQ(platform.audio().CountPlayed("ui/chest"), 1) << "the popup opens with a chest's sound";
    Press(Key::Escape);
    Settle();
    ASSERT_TRUE(popup) << "the back button does not dismiss an unclaimed word";

    ButtonExt& claim = *popup->Find("Claim")->Get<ButtonExt>();
    claim.onClick().Raise();
    claim.onClick().Raise();
    CollectChest();
    ASSERT_TRUE(RunUntil([&] { return !popup; }));
    EXPECT_TRUE(EventWord::inProgress());
    EXPECT_NE(EventWord::word(), found);
    EXPECT_FALSE(SavesManager::gameProgress().eventWordState.completed);
}

} // namespace
} // namespace quillrun
