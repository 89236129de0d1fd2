/*
 * Plays clips and haptic patterns on a headless device and reads back what reached it. For audio
 * there are two records: voices(), keyed by source, holds what sounds now, and played() logs the
 * starts, so together they tell a voice adjusted in place from one started anew. The controllers
 * for sound and music stay silent until Initialize, which the later audio tests therefore call
 * first.
 */
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/MusicController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

class FeedbacksTest : public EngineTest {
protected:
    const auto& voices() { return platform.audio().voices(); }
    const auto& played() { return platform.audio().played(); }
    VoiceSettings firstVoice() { return voices().at(0).settings; }

    SoundController& sound = SoundController::Instance();
    MusicController& music = MusicController::Instance();
    const AudioClip coin = AudioClip::Named("run/coin");
    const AudioClip death = AudioClip::Named("run/death");
    const AudioClip menu = AudioClip::Named("music/menu");
};

TEST_F(FeedbacksTest, NothingSoundsBeforeInitialize) {
    sound.PlayAudioClip(coin);
    music.FadeAudioClipIn(menu, 1);
    music.FadeMusicOut(1);
    music.StopMusic();
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(music.musicPlaybackShift(), 0);
}

TEST_F(FeedbacksTest, AFullPoolGivesUpOneShotsButNeverLoops) {
    sound.Initialize(false);
    // The loop takes source 0 and the coins fill 1 to 23, so the next clip must replace a coin.
    sound.PlayAudioClip(menu, 1, 1, true);
    for (int i = 1; i < SoundController::SourcesCount; ++i)
        sound.PlayAudioClip(coin);
    sound.PlayAudioClip(death);
    EXPECT_EQ(voices().size(), 24u);
    EXPECT_EQ(voices().at(0).clip, "music/menu");
    EXPECT_EQ(voices().at(1).clip, "run/death");

    sound.StopAllSounds();
    int loops = 0;
    // Looping a clip that already plays takes no further source, so filling the pool needs 24
    // different clips.
    for (const auto& entry : std::filesystem::directory_iterator(platform.resourceFolder() / "sounds/ui"))
        if (loops++ < SoundController::SourcesCount)
            sound.PlayAudioClip(AudioClip::Named("ui/" + entry.path().stem().string()), 1, 1, true);
    platform.audio().Clear();
    sound.PlayAudioClip(coin);
    EXPECT_TRUE(played().empty());
}

TEST_F(FeedbacksTest, ALoopIsAdjustedInPlaceAndStoppedOnOneSourceOnly) {
    sound.Initialize(false, 0.5f);
    sound.PlayAudioClip(coin);
    sound.PlayAudioClip(coin);
    sound.PlayAudioClip(coin, 0.5f, 2, true);
    EXPECT_EQ(played().size(), 2u);
    sound.SetMasterVolume(1);
    // The gain is 0.5 x the master volume of 0.5 at the time; raising the master to 1 leaves the
    // playing voice alone.
    EXPECT_EQ(firstVoice(), (VoiceSettings{0.25f, 2, true}));

    sound.Mute(true);
    // A volume set while muted is remembered and heard only after unmuting.
    sound.UpdateAudioClipVolume(coin, 1.5f);
    EXPECT_EQ(firstVoice().gain, 0);
    sound.Mute(false);
    EXPECT_EQ(firstVoice().gain, 1.5f);

    sound.StopAudioClip(coin);
    EXPECT_THAT(voices(), testing::ElementsAre(testing::Key(1)));
}

TEST_F(FeedbacksTest, OnlyWhatWasPlayingIsResumed) {
    sound.Initialize(false);
    sound.PlayAudioClip(coin);
    sound.PlayAudioClip(death);
    // Half a second outlasts the coin but not the other clip. The second pause below must not
    // forget what the first one noted.
    RunSeconds(0.5f);
    sound.PauseAllSounds();
    sound.PauseAllSounds();
    RunSeconds(2);
    platform.audio().Clear();
    sound.ResumeAllSounds();
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].clip, "run/death");
    EXPECT_NEAR(played()[0].position, 0.5f, 0.02f);

    sound.PauseAllSounds();
    sound.StopAllSounds();
    sound.ResumeAllSounds();
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(FeedbacksTest, MusicStartsAtItsShiftAndPlaysOnThroughFades) {
    music.Initialize(false, 0.8f);
    // A shift past the end wraps round, so play starts at 3 seconds. Halfway through the fade the
    // gain is 0.8 x 0.75 = 0.6, ahead of the 0.4 of a straight ramp.
    music.FadeAudioClipIn(menu, 2, menu.length() + 3);
    RunSeconds(1);
    EXPECT_NEAR(firstVoice().gain, 0.6f, 0.02f);
    music.FadeMusicOut(0.3f);
    RunSeconds(2);
    EXPECT_EQ(firstVoice().gain, 0);
    music.FadeAudioClipIn(menu, 2, 20);
    // The shift of 20 is ignored because the faded voice kept running in silence: 3 + 1 + 2 = 6
    // seconds.
    EXPECT_NEAR(music.musicPlaybackShift(), 6, 0.04f);
    EXPECT_EQ(played().size(), 1u);

    music.StopMusic();
    music.FadeMusicOut(0.3f);
    RunSeconds(1);
    EXPECT_TRUE(voices().empty());
    music.FadeAudioClipIn(menu, 2);
    // Without a shift the clip starts at full volume, as no frame has run since the call.
    EXPECT_EQ(firstVoice().gain, 0.8f);
}

TEST_F(FeedbacksTest, HapticsRumbleUnlessMuted) {
    HapticController& haptics = HapticController::Instance();
    const auto& vibrations = platform.system().vibrations();
    haptics.Play(HapticPattern::Heavy);
    EXPECT_THAT(vibrations, testing::ElementsAre(HeadlessSystem::Vibration{0.1f, 1, 0.06f}));
    // This pattern adds two vibrations to the first one, and the second of running gives both time
    // to come.
    haptics.Play(HapticPattern::Success);
    RunSeconds(1);
    EXPECT_EQ(vibrations.size(), 3u);
    haptics.Mute(true);
    haptics.Play(HapticPattern::Error);
    RunSeconds(1);
    EXPECT_EQ(vibrations.size(), 3u);
}

} // namespace
} // namespace quillrun
