/*
 * Plays a clip through an AudioSource while the engine runs frames, then reads the source's state
 * or the voices of the platform's audio. The fixture gives every test a fresh source with its clip
 * already set.
 */
#include "engine/Audio/AudioSource.h"

#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { source.setClip(AudioClip::Named("music/run")); }

    AudioSource& source = Node::Create().Add<AudioSource>();
};

TEST_F(AudioSourceTest, FollowsUnscaledTimeAndPitchAcrossAPause) {
    Time::setScale(0);
    source.Play();
    RunFrames(60);
    source.setPitch(2);
    RunFrames(60);
    source.Pause();
    EXPECT_TRUE(platform.audio().voices().empty());
    RunFrames(60);
    EXPECT_FALSE(source.isPlaying());
    source.Resume();
    // Sixty frames are one second: one at pitch 1 and one at pitch 2 make 3, and the frames spent
    // paused add nothing.
    EXPECT_NEAR(platform.audio().played().back().position, 3, 1e-3);
}

TEST_F(AudioSourceTest, WrapsWhileItLoopsAndStaysEndedOnceItHasRunOut) {
    source.setLoop(true);
    source.setPosition(source.clip().length() - 0.5f);
    source.Play();
    RunSeconds(1);
    source.setLoop(false);
    EXPECT_NEAR(source.position(), 0.5f, 0.02f);

    source.setPosition(source.clip().length() - 0.5f);
    RunSeconds(1);
    // Looping is turned back on only after the clip has run out, which must not start it again.
    source.setLoop(true);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.position(), 0);
}

TEST_F(AudioSourceTest, FallsSilentWhenTheEngineQuits) {
    source.Play();
    ASSERT_EQ(platform.audio().voices().size(), 1u);
    RestartEngine();
    EXPECT_TRUE(platform.audio().voices().empty());
}

} // namespace
} // namespace quillrun
