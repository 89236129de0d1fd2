/*
 * Plays tweens on one node and checks its position and a string of letters that the callbacks add
 * to. SlideTo makes the usual tween, with the owner and the node as two separate objects, since
 * the end of either one ends it. A tween moves on while RunFrames plays frames of a sixtieth of a
 * second, so the expected positions follow from the number of frames.
 */
#include "engine/Scene/Component.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween SlideTo(float x, float seconds) { return owner.Animate(node).LocalX(x, seconds); }
    float x() const { return node->localPosition().x; }
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Component& owner = Node::Create().Add<Component>();
    Ref<Node> node = Node::Create();
    std::string notes;
};

TEST_F(TweenTest, TheStartValueIsReadAfterTheDelayAndTheDefaultEaseIsOutQuad) {
    SlideTo(20, 1).Delay(0.5f).OnComplete(Note('c'));
    RunFrames(10);
    // Moved during the delay, so the slide has to start from 4 and not from where the node stood
    // when the tween was made.
    node->setLocalX(4);
    node->SetActive(false);
    RunFrames(50);
    // After 60 frames the delay of 30 is over and half the slide is done. OutQuad gives 0.75 at
    // one half, so x is 4 + 16 * 0.75 = 16, even though the node is inactive.
    EXPECT_NEAR(x(), 16, 1e-3);
    RunFrames(30);
    EXPECT_EQ(x(), 20);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ASequenceCarriesLeftoverTimeIntoItsNextMember) {
    owner.Sequence(Ease::Linear)
        .Append(SlideTo(6, 0.01f))
        .Join(owner.Animate(node).Rotate(720, 0.005f))
        .AppendCallback(Note('a'))
        .AppendInterval(0.01f)
        .Append(SlideTo(106, 0.1f))
        .InsertCallback(0, Note('i'))
        .OnComplete(Note('c'));
    RunFrames(3);
    // Three frames are 0.05 seconds. The first slide and the interval take 0.02 of them, so the
    // last slide is at 0.03 of 0.1: 6 + 100 * 0.3 = 36.
    EXPECT_NEAR(x(), 36, 1e-2);
    // A full turn is kept as 720 and not reduced to 0.
    EXPECT_EQ(node->localRotation(), 720);
    RunFrames(5);
    EXPECT_EQ(notes, "iac");
}

TEST_F(TweenTest, LoopsRestartOrPlayBack) {
    owner.Sequence()
        .Append(SlideTo(10, 0.1f).Linear())
        .AppendCallback(Note('l'))
        .Loops(3)
        .OnComplete(Note('c'));
    RunFrames(9);
    // Nine frames are one and a half passes, so the second pass is halfway from 0 to 10 again.
    EXPECT_NEAR(x(), 5, 1e-2);
    RunFrames(9);
    EXPECT_EQ(notes, "lllc");

    // The way back counts as the second loop, so after 0.2 seconds the node is where it began.
    SlideTo(0, 0.1f).Loops(2, LoopMode::Yoyo);
    RunFrames(12);
    EXPECT_EQ(x(), 10);
}

TEST_F(TweenTest, NothingToPlayStillCompletes) {
    SlideTo(3, -1).OnComplete(Note('t'));
    owner.Sequence().OnComplete(Note('s'));
    // An endless loop over nothing must end as well, or it would either hang the frame or stay in
    // the count.
    owner.Sequence().Loops(Tween::Forever);
    RunFrames();
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(notes, "ts");
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAskedAndOnlyOnceEvenFromInside) {
    // A plain Kill stops the tween without its callback, so no 'x' appears.
    SlideTo(5, 1).OnComplete(Note('x')).Kill();
    SlideTo(7, 1).OnComplete([this] {
        notes += 'c';
        // The tween is already completing when this asks for it again; a second completion would
        // add another 'c' or recurse without end.
        Tweens::KillOf(*node, KillMode::Complete);
    });
    Tweens::KillOf(*node, KillMode::Complete);
    EXPECT_EQ(x(), 7);

    const Tween sequence = owner.Sequence();
    // The sequence ends itself in its first callback, so neither the next callback nor the
    // completion may follow.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note('x')).OnComplete(Note('x'));
    RunFrames(2);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ATweenEndsSilentlyWithItsTargetOrItsOwner) {
    SlideTo(1, 0.05f).OnUpdate([this] { node->DestroyNow(); }).OnComplete(Note('x'));
    // The inner slide loses its target and ends without its callback, but the sequence around it
    // goes on and reaches 's'.
    owner.Sequence().Append(SlideTo(2, 0.05f).OnComplete(Note('x'))).AppendCallback(Note('s'));
    Component& doomed = Node::Create().Add<Component>();
    // Here the target lives on and the component that started the tween goes.
    doomed.Animate(owner).Scale(2, 0.05f).OnComplete(Note('x'));
    doomed.node().Destroy();
    RunFrames(10);
    EXPECT_EQ(notes, "s");
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(TweenTest, PauseAllSparesLaterTweens) {
    SlideTo(1, 0.05f).OnComplete(Note('p'));
    Tweens::PauseAll();
    // Made after PauseAll, so it runs while the slide stands still, and 'l' comes before 'p'.
    Tweens::Timer(owner, 0.1f).OnComplete(Note('l'));
    RunFrames(10);
    Tweens::PlayAll();
    RunFrames(3);
    EXPECT_EQ(notes, "lp");
}

} // namespace
} // namespace quillrun
