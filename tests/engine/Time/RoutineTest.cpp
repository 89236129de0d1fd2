/*
 * Runs coroutines on a component and records in one string what they reach and on which frame.
 * Comparing that string checks both the order of events and their timing. The routines are started
 * through the owner's Run, which returns a Job to watch or stop them, and they advance while
 * RunFrames plays the frames. The last tests turn to delayed calls and to how a frame's time is
 * divided into steps.
 */
#include "engine/Scene/Component.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class RoutineTest : public EngineTest {
protected:
    void Note(const std::string& what) { notes += fmt::format("{}@{} ", what, Time::frame()); }

    // The name is taken by value because a coroutine stores its parameters for later; a reference
    // could outlive its text during the wait.
    Routine Inner(std::string name) {
        co_await Seconds(0.1f);
        Note(name);
    }

    Routine EveryWait(Ref<Node> popup) {
        Note("begun");
        // A reference to nothing counts as gone already, so this costs no frame: the next note
        // still comes on frame 1.
        co_await WhileExists(Ref<Node>());
        co_await NextFrame();
        Note("frame");
        co_await EndOfFrame();
        Note("end");
        const std::string name = "inner";
        // Awaiting another routine holds this one until it has ended, 0.1 seconds or six frames
        // later, so its note falls on frame 7.
        co_await Inner(name);
        co_await Until([] { return Time::frame() >= 10; });
        Note("until");
        const Tween slide = owner.Animate(popup).MoveY(6, 0.05f);
        // The slide starts on frame 10 and takes 0.05 seconds, which is three frames.
        co_await slide;
        Note("slid");
        popup->Destroy();
        // The node was only marked for destruction on frame 13, so the wait lasts until frame 14.
        co_await WhileExists(popup);
        Note("gone");
    }

    Routine Interrupted(Action interrupt) {
        co_await NextFrame();
        interrupt();
        Note("rest");
        co_await NextFrame();
        Note("never");
    }

    /// Takes something and gives it back at its end, however that comes.
    Routine Holding(std::string name) {
        // The name is copied into the callback, which may run when the routine has been cut off
        // and its own variables are going away.
        const AtEnd giveBack(owner, [this, name] { Note(name + " given back"); });
        co_await Seconds(0.1f);
        Note(name + " done");
    }

    Component& owner = Node::Create().Add<Component>();
    std::string notes;
};

TEST_F(RoutineTest, EachWaitEndsOnTheFrameItNames) {
    // The routine runs up to its first real wait inside Run, which is why "begun" carries frame 0.
    const Job job = owner.Run(EveryWait(Node::Create()));
    RunFrames(20);
    EXPECT_EQ(notes, "begun@0 frame@1 end@1 inner@7 until@10 slid@13 gone@14 ");
    EXPECT_FALSE(job.running());
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    const std::function<void(Component&, Job)> ways[] = {
        [](Component&, Job job) { job.Stop(); },
        [](Component& self, Job) { self.node().SetActive(false); },
        [](Component& self, Job) { self.node().DestroyNow(); },
    };
    for (const auto& way : ways) {
        Component& self = Node::Create().Add<Component>();
        Job job;
        // The action captures job by reference and runs a frame later, when the assignment has
        // long put the real job there.
        job = self.Run(Interrupted([&] { way(self, job); }));
        RunFrames(3);
    }
    // In all three ways the code after the interruption still runs, but what follows the next wait
    // does not. Each round plays three frames, hence 1, 4 and 7.
    EXPECT_EQ(notes, "rest@1 rest@4 rest@7 ");
}

/// A routine bound to scopes besides its owner ends with the first of them to end, between its waits, and
/// what it took is given back at the end of that frame; one that runs to its end gives back at once.
TEST_F(RoutineTest, ARoutineEndsWithTheFirstOfItsScopesAndGivesBackWhatItTook) {
    LifetimeScope table;
    LifetimeScope board;
    const Job whole = owner.Run(Holding("whole"), {table.Begin(), board.Begin()});
    // This routine is bound to the board alone, so the end of the table must leave it running.
    const Job walk = owner.Run(Holding("walk"), {board.lifetime()});
    RunFrames(2);
    table.End();
    EXPECT_TRUE(walk.running());
    EXPECT_FALSE(whole.running());
    // The job has stopped already, but the giving back waits for the end of frame 3.
    EXPECT_EQ(notes, "");
    RunFrames(1);
    EXPECT_EQ(notes, "whole given back@3 ");
    RunFrames(5);
    EXPECT_EQ(notes, "whole given back@3 walk done@6 walk given back@6 ");

    notes.clear();
    const Job late = owner.Run(Holding("late"), {Lifetime()});
    RunFrames(1);
    EXPECT_FALSE(late.running());
    // The body was not entered, so there was nothing taken to give back either.
    EXPECT_EQ(notes, "") << "a routine whose scope is over never begins";

    // An owner that goes first leaves the giving back undone, since there is nothing left to give it to.
    notes.clear();
    const Job orphan = owner.Run(Holding("orphan"), {board.Begin()});
    RunFrames(1);
    owner.node().DestroyNow();
    EXPECT_FALSE(orphan.running());
    RunFrames(2);
    EXPECT_EQ(notes, "");
}

TEST_F(RoutineTest, DelayedCallsFollowTheTimeScaleAndOutlastInactivityButNotTheirOwner) {
    Component& doomed = Node::Create().Add<Component>();
    doomed.After(0.1f, [this] { Note("doomed"); });
    doomed.node().Destroy();
    owner.After(0.1f, [this] { Note("cancelled"); });
    owner.CancelDelayedCalls();
    // At half speed 0.1 seconds last twelve frames instead of six. The owner's being inactive does
    // not hold the call back, and the earlier cancelling touched only the call made before it.
    owner.After(0.1f, [this] { Note("due"); });
    owner.node().SetActive(false);
    Time::setScale(0.5f);
    RunFrames(20);
    EXPECT_EQ(notes, "due@12 ");
}

TEST_F(RoutineTest, FramesSnapToWholeStepsAndLongOnesAreCut) {
    struct Counter : Component {
        void EveryStep() override {
            ++steps;
            EXPECT_EQ(Time::delta(), Time::Step);
        }
        int steps = 0;
    };
    Counter& counter = Node::Create().Add<Counter>();
    // 0.0159 and 0.0175 seconds both count as two steps. A whole second is cut to four, and the
    // rest is not made up later, or the next short frame would have steps too. The first 0.005 is
    // too short for a step but is carried over, so the second one completes a step.
    const std::pair<float, int> frames[] = {{0.0159f, 2}, {0.0175f, 2}, {1, 4}, {0.005f, 0}, {0.005f, 1}};
    for (const auto& [seconds, steps] : frames) {
        engine->RunFrame(seconds);
        // Reads the count and sets it back to zero for the next frame.
        EXPECT_EQ(std::exchange(counter.steps, 0), steps) << seconds;
    }
}

} // namespace
} // namespace quillrun
