#include "platform/Desktop/DesktopAudio.h"

#include "engine/Audio/SoundFile.h"
#include "tests/support/LogRecorder.h"

#include <latch>
#include <numeric>
#include <thread>

namespace quillrun {
namespace {

/// The root mean square of the next seconds of output.
float Listen(OpenAlMixer& mixer, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * SoundFile::SampleRate));
    mixer.Render(samples);
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) /
                     samples.size());
}

void FinishOpening(DesktopAudio& audio) {
    for (; audio.opening(); std::this_thread::yield())
        audio.Update();
}

constexpr float Silence = 1e-4f;

TEST(OpenAlMixer, ObeysGainPitchPositionAndLoop) {
    const auto mixer = OpenAlMixer::OpenLoopback();
    ASSERT_TRUE(mixer);
    const AudioClip clip = AudioClip::Named("run/wall_snake_move");
    const auto hear = [&](float position, VoiceSettings settings, float from) {
        mixer->Play(0, clip, position * clip.length(), settings);
        Listen(*mixer, from * clip.length());
        return Listen(*mixer, 0.2f * clip.length());
    };
    const float plain = hear(0, {}, 0.7f);
    EXPECT_GT(plain, 0.01f);
    EXPECT_NEAR(hear(0, {.gain = 2}, 0.7f) / plain, 2, 0.05f);
    EXPECT_LT(hear(0, {.pitch = 2}, 0.7f), Silence);
    EXPECT_LT(hear(0.5f, {}, 0.7f), Silence);
    EXPECT_NEAR(hear(0, {.loop = true}, 1.7f) / plain, 1, 0.05f);
    mixer->Stop(0);
    Listen(*mixer, 0.1f);
    EXPECT_LT(Listen(*mixer, 0.1f), Silence);
}

TEST(DesktopAudio, StartsTheMusicOnceASlowDeviceHasOpened) {
    std::latch serverAnswers(1);
    OpenAlMixer* mixer = nullptr;
    DesktopAudio audio([&] {
        serverAnswers.wait();
        auto opened = OpenAlMixer::OpenLoopback();
        mixer = opened.get();
        return opened;
    });
    audio.Play(0, AudioClip::Named("music/run"), 0, {.gain = 0, .loop = true});
    audio.Adjust(0, {.gain = 1, .loop = true});
    audio.Update();
    EXPECT_TRUE(audio.opening());

    serverAnswers.count_down();
    FinishOpening(audio);
    ASSERT_TRUE(mixer);
    EXPECT_GT(Listen(*mixer, 0.5f), 0.01f);
}

TEST(DesktopAudio, PlaysOnWithoutADevice) {
    LogRecorder log;
    DesktopAudio audio([] { return nullptr; });
    audio.Play(0, AudioClip::Named("music/run"), 0, {.loop = true});
    audio.SetSuspended(true);
    audio.Adjust(0, {});
    audio.Stop(0);
    EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("No sound device")));
}

} // namespace
} // namespace quillrun
