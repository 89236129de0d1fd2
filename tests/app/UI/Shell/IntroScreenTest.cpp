/*
 * Presses play on the intro and checks which state follows and whether a transition brings it in,
 * first for a new player and then for one who has completed the tutorial.
 */
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

class IntroScreenTest : public ShellTest {
protected:
    /// Taps to play, and answers whether the next state came in through a transition.
    bool TapIntoNextState() {
        WaitForIntro();
        Settle();
        Press(PadButton::A);
        EXPECT_TRUE(RunUntil([] { return shell().gameState() != GameState::Logo; }, 2));
        return shell().inTransition();
    }
};

TEST_F(IntroScreenTest, ANewPlayerDivesStraightIntoTheFirstStageAndLaterOnesFadeIntoTheMainScreen) {
    // Stage 3 is set before both taps: the new player is put back to stage 0, while the later one
    // keeps it.
    data().setActiveStoryStage(3);
    EXPECT_FALSE(TapIntoNextState());
    EXPECT_EQ(shell().gameState(), GameState::Story);
    EXPECT_EQ(data().activeStoryStage(), 0);
    Settle();

    data().CompleteTutorial();
    data().setActiveStoryStage(3);
    shell().ChangeGameState(GameState::Logo, ChangeScreenAnimation::None);
    EXPECT_TRUE(TapIntoNextState());
    EXPECT_EQ(shell().gameState(), GameState::MainMenu);
    EXPECT_EQ(data().activeStoryStage(), 3);
}

} // namespace
} // namespace quillrun
