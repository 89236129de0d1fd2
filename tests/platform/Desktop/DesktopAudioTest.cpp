/*
 * Renders the mixer's output into memory and compares it sample by sample with the clip's baked
 * data, covering pitch, position, looping, gain, suspension and the limit on voices. Two tests
 * open real SDL drivers, one writing to a file and one finding no device. The last two cover the
 * layer above, which opens its mixer in the background and has to keep what was asked of it until
 * then.
 */
#include "platform/Desktop/DesktopAudio.h"

#include "engine/Audio/SoundFile.h"
#include "platform/Folders.h"
#include "tests/support/LogRecorder.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <latch>
#include <numeric>
#include <optional>
#include <thread>

namespace quillrun {
namespace {

using testing::FloatNear;
using testing::Pointwise;

constexpr int Rate = SoundFile::SampleRate;

/// The samples of a clip as it was baked.
std::vector<float> Decoded(const AudioClip& clip) {
    std::vector<float> samples;
    // One byte encodes one sample, so the clip has as many samples as the file has bytes of sound.
    for (const char byte : SoundFile::ReadSamples(clip.file()))
        samples.push_back(SoundFile::DecodeSample(byte));
    return samples;
}

// The number counts the values of all channels together, so a stereo mixer turns out half as many
// frames. Each call is one mix, which matters for the glide of a gain.
std::vector<float> Render(Mixer& mixer, std::size_t samples) {
    std::vector<float> rendered(samples);
    mixer.Render(rendered);
    return rendered;
}

/// The root mean square of the next seconds of output.
float Listen(Mixer& mixer, float seconds) {
    // The count suits a mono mixer at the clip's own rate, which OpenLoopback() gives by default.
    const std::vector<float> samples = Render(mixer, static_cast<std::size_t>(seconds * Rate));
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) /
                     static_cast<float>(samples.size()));
}

/// Sets an environment variable for as long as it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : _name(name) {
        // Copied into a string, since setenv may invalidate what getenv returned.
        if (const char* before = std::getenv(name))
            _before = before;
        setenv(name, value.c_str(), 1);
    }
    ~Setting() {
        // A variable that was unset is removed again, which differs from setting it to an empty
        // text.
        if (_before)
            setenv(_name, _before->c_str(), 1);
        else
            unsetenv(_name);
    }
    // A copy would restore the variable a second time, perhaps in the midst of another setting.
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* _name;
    std::optional<std::string> _before;
};

void FinishOpening(DesktopAudio& audio) {
    // The opening is completed inside Update, so waiting without calling it would never end.
    for (; audio.opening(); std::this_thread::yield())
        audio.Update();
}

class MixerTest : public testing::Test {
protected:
    // The three members are initialized in this order, each from the one before.
    const AudioClip clip = AudioClip::Named("ui/wheel_tick");
    const std::vector<float> baked = Decoded(clip);
    const std::size_t length = baked.size();

    /// The baked sample at an index, or silence beyond the clip.
    float At(std::size_t index) const { return index < length ? baked[index] : 0.0f; }
};

TEST_F(MixerTest, PlaysTheClipAsItIsAskedTo) {
    // At double speed an odd length would not end on a whole frame.
    ASSERT_EQ(length % 2, 0) << "the cases below count on an even length";
    // A sixty-fourth of a second is a whole number of samples.
    constexpr float Later = 1.0f / 64;
    constexpr std::size_t LaterSample = Rate / 64;
    using Expected = std::function<float(std::size_t frame)>;
    struct Case {
        const char* name;
        float position;
        VoiceSettings settings;
        int channels;
        int rate;
        std::size_t frames;
        Expected expected;
    };
    const Expected asBaked = [&](std::size_t k) { return At(k); };
    const Expected louder = [&](std::size_t k) { return std::clamp(1.5f * At(k), -1.0f, 1.0f); };
    // Frame k sounds sample 2k, so the clip is over after half its length.
    const Expected faster = [&](std::size_t k) { return k < length / 2 ? At(2 * k) : 0.0f; };
    // Even frames fall on a sample and odd ones halfway between two: frame 3 is the mean of
    // samples 1 and 2. The very last odd frame lies between the final sample and silence.
    const Expected slower = [&](std::size_t k) {
        return k % 2 == 0 ? At(k / 2) : (At(k / 2) + At(k / 2 + 1)) / 2;
    };
    const Expected later = [&](std::size_t k) { return At(k + LaterSample); };
    // Wraps to the clip's beginning, not to the position where play started.
    const Expected round = [&](std::size_t k) { return At((k + LaterSample) % length); };
    // Each of two speakers takes half the power.
    const Expected spread = [&](std::size_t k) { return slower(k) * std::sqrt(0.5f); };
    // The 50 frames beyond the clip's end show that silence follows, or that a loop goes on. At
    // twice the rate the output needs two frames for each sample, so the stereo case reuses the
    // half-speed curve.
    const std::vector<Case> cases{
        {"as baked, then silent", 0, {}, 1, Rate, length + 50, asBaked},
        {"louder, held at full scale", 0, {.gain = 1.5f}, 1, Rate, length, louder},
        {"twice as fast, in half the time", 0, {.pitch = 2}, 1, Rate, length, faster},
        {"half as fast, with lines between", 0, {.pitch = 0.5f}, 1, Rate, 2 * length + 50, slower},
        {"from a later position", Later, {}, 1, Rate, length, later},
        {"looping round", Later, {.loop = true}, 1, Rate, 2 * length + 50, round},
        {"in stereo at twice the clip's rate", 0, {}, 2, 2 * Rate, 2 * length + 50, spread},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto mixer = Mixer::OpenLoopback(each.channels, each.rate);
        mixer->Play(0, clip, each.position, each.settings);
        std::vector<float> expected;
        // Channels are interleaved, so a frame's value is repeated once for each channel.
        for (std::size_t frame = 0; frame < each.frames; ++frame)
            expected.insert(expected.end(), static_cast<std::size_t>(each.channels), each.expected(frame));
        EXPECT_THAT(Render(*mixer, expected.size()), Pointwise(FloatNear(1e-6f), expected));
    }
}

TEST_F(MixerTest, AddsTheVoicesAndHoldsTheSumAtFullScale) {
    // Four voices at gain 2 add up to eight times the sample: 0.1 becomes 0.8, and 0.2 is held at
    // 1.
    constexpr float Loudness = 2 * 4;
    ASSERT_TRUE(std::ranges::any_of(baked, [](float sample) { return std::abs(Loudness * sample) > 1; }))
        << "the clip must be loud enough to clip";
    const auto mixer = Mixer::OpenLoopback();
    for (int voice = 0; voice < 4; ++voice)
        mixer->Play(voice, clip, 0, {.gain = 2});
    std::vector<float> expected;
    for (const float sample : baked)
        expected.push_back(std::clamp(Loudness * sample, -1.0f, 1.0f));
    EXPECT_THAT(Render(*mixer, length), Pointwise(FloatNear(1e-5f), expected));
}

TEST_F(MixerTest, FollowsChangesWhilePlaying) {
    const auto mixer = Mixer::OpenLoopback();
    mixer->Play(0, clip, 0, {.loop = true});
    // Silent but running: its position moves on with every mix, which is checked near the end.
    mixer->Play(1, clip, 0, {.gain = 0});
    Render(*mixer, 100);

    // A change of gain glides across one mix, and the voice goes on from where it was.
    mixer->Adjust(0, {.gain = 0.5f, .loop = true});
    const std::vector<float> glide = Render(*mixer, 100);
    // The gain falls from 1 to 0.5 in 100 equal steps of 0.005, so the first frame already has
    // 0.995 and the last has 0.5.
    EXPECT_NEAR(glide[0], 0.995f * At(100), 1e-6f);
    EXPECT_NEAR(glide[99], 0.5f * At(199), 1e-6f);
    EXPECT_NEAR(Render(*mixer, 1)[0], 0.5f * At(200), 1e-6f);

    // Playing again on a voice starts the new clip in place of the old one.
    mixer->Play(0, clip, 0, {});
    EXPECT_NEAR(Render(*mixer, 1)[0], At(0), 1e-6f);

    // Stopping one voice leaves the others playing.
    mixer->Adjust(1, {});
    mixer->Stop(0);
    // The second voice has run through mixes of 100, 100, 1 and 1 frames, so it is at sample 202.
    // In a mix of one frame its glide from 0 to 1 is complete at once.
    EXPECT_NEAR(Render(*mixer, 1)[0], At(202), 1e-6f);
    mixer->Stop(1);
    EXPECT_THAT(Render(*mixer, 10), testing::Each(0.0f));
}

TEST_F(MixerTest, HoldsEveryVoiceWhileSuspended) {
    const auto mixer = Mixer::OpenLoopback();
    mixer->Play(0, clip, 0, {});
    Render(*mixer, 100);
    mixer->SetSuspended(true);
    EXPECT_THAT(Render(*mixer, 100), testing::Each(0.0f));
    mixer->SetSuspended(false);
    // Goes on at sample 100, not 200, so the suspended mix has not moved the voice.
    EXPECT_NEAR(Render(*mixer, 1)[0], At(100), 1e-6f);
}

TEST_F(MixerTest, GivesTheVoicesOfEndedClipsToNewOnes) {
    LogRecorder log;
    const auto mixer = Mixer::OpenLoopback();
    for (int voice = 0; voice < Mixer::MostVoices; ++voice)
        mixer->Play(voice, clip, 0, {.gain = 0});
    // One frame beyond the end, so that every clip is over and its voice can be given away.
    Render(*mixer, length + 1);
    // New numbers, each at an equal share of the gain, so the sum is the clip at full loudness
    // only if every one of them got a voice.
    for (int voice = Mixer::MostVoices; voice < 2 * Mixer::MostVoices; ++voice)
        mixer->Play(voice, clip, 0, {.gain = 1.0f / Mixer::MostVoices, .loop = true});
    EXPECT_TRUE(log.lines().empty());
    EXPECT_NEAR(Render(*mixer, 1)[0], At(0), 1e-6f);

    // With every voice busy a further sound is left out, and said so once.
    mixer->Play(2 * Mixer::MostVoices, clip, 0, {});
    mixer->Play(2 * Mixer::MostVoices + 1, clip, 0, {});
    // The output is still the looping voices alone, with neither of the two extra sounds mixed in.
    EXPECT_NEAR(Render(*mixer, 1)[0], At(1), 1e-6f);
    EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("voices are busy")));
}

// SDL has a driver that writes what it would play into a file, in real time.
TEST_F(MixerTest, TheSpeakersSoundWhatIsPlayed) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "speakers.raw";
    // Set before the audio subsystem starts, which is when SDL chooses its driver.
    const Setting driver("SDL_AUDIODRIVER", "disk");
    const Setting output("SDL_DISKAUDIOFILE", file.string());
    // SDL's log is muted for the test, and its former output is kept to be put back.
    SDL_LogOutputFunction logger = nullptr;
    void* loggerData = nullptr;
    SDL_LogGetOutputFunction(&logger, &loggerData);
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    {
        // The block ends the speakers' life before the file is read.
        const auto speakers = Mixer::OpenSpeakers();
        ASSERT_TRUE(speakers);
        speakers->Play(0, clip, 0, {});
        // A stereo frame of floats for each sample, and room for a mix that began before and for buffering.
        const auto enough = std::filesystem::file_size(file) + 8 * (length + 2048);
        // If the driver stalls, the test goes on after ten seconds and fails at the length checks
        // below.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::filesystem::file_size(file) < enough && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Shuts the driver down, so that the next test to open a device chooses its own.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_LogSetOutputFunction(logger, loggerData);

    std::vector<float> heard(std::filesystem::file_size(file) / sizeof(float));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(heard.data()),
              static_cast<std::streamsize>(heard.size() * sizeof(float)));
    // The file begins with an unknown stretch of silence, and the clip may too. Lining up the
    // first sample that is not zero in each finds where the clip starts: two floats back for every
    // silent sample it opens with.
    const auto firstSound =
        std::ranges::find_if(baked, [](float sample) { return sample != 0; }) - baked.begin();
    const auto firstHeard =
        std::ranges::find_if(heard, [](float sample) { return sample != 0; }) - heard.begin();
    // Together these two checks keep the span below inside the file's data.
    ASSERT_GE(firstHeard, 2 * firstSound);
    ASSERT_GE(std::ssize(heard), firstHeard - 2 * firstSound + 2 * std::ssize(baked));
    const std::span played(heard.begin() + firstHeard - 2 * firstSound, 2 * length);
    std::vector<float> expected;
    // One value for the left and one for the right, each at half the power.
    for (const float sample : baked)
        expected.insert(expected.end(), 2, sample * std::sqrt(0.5f));
    EXPECT_THAT(played, Pointwise(FloatNear(1e-6f), expected));
}

// A device that ALSA cannot find makes it write several lines of its own; the game tells of a missing device
// in one line, so standard error must stay empty.
TEST_F(MixerTest, AlsaWritesNothingWhenItFindsNoDevice) {
    const Setting driver("SDL_AUDIODRIVER", "alsa");
    const Setting device("AUDIODEV", "hw:99");
    SDL_LogOutputFunction logger = nullptr;
    void* loggerData = nullptr;
    SDL_LogGetOutputFunction(&logger, &loggerData);
    // SDL's own messages also go to standard error by default and would be taken for ALSA's.
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    const TemporaryFolder folder;
    const std::filesystem::path written = folder.path() / "stderr";
    std::fflush(stderr);
    // The descriptor itself is redirected, which catches whatever a library in this process writes
    // there, by whichever stream.
    const int saved = dup(STDERR_FILENO);
    const int file = open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    // Standard error now refers to the file on its own, so the first descriptor is not needed.
    close(file);
    const bool opened = Mixer::OpenSpeakers() != nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Flushed while the redirection still holds, so that text waiting in the buffer lands in the
    // file and is counted.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    SDL_LogSetOutputFunction(logger, loggerData);

    EXPECT_FALSE(opened);
    std::ifstream read(written);
    const std::string text{std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "");
}

TEST(DesktopAudio, StartsTheMusicOnceASlowDeviceHasOpened) {
    // Holds the opener back, so that the calls below surely come before there is a mixer.
    std::latch serverAnswers(1);
    Mixer* mixer = nullptr;
    DesktopAudio audio([&] {
        serverAnswers.wait();
        auto opened = Mixer::OpenLoopback();
        // The audio object takes ownership; this pointer is for listening and is read only after
        // the opening has finished.
        mixer = opened.get();
        return opened;
    });
    // Started silent and then turned up, so the music is heard only if both the start and the
    // later change are kept until the device opens.
    audio.Play(0, AudioClip::Named("music/run"), 0, {.gain = 0, .loop = true});
    audio.Adjust(0, {.gain = 1, .loop = true});
    // With the device still held back, an update must return and leave the opening under way.
    audio.Update();
    EXPECT_TRUE(audio.opening());

    serverAnswers.count_down();
    FinishOpening(audio);
    ASSERT_TRUE(mixer);
    EXPECT_GT(Listen(*mixer, 0.5f), 0.01f);
}

TEST(DesktopAudio, PlaysOnWithoutADevice) {
    LogRecorder log;
    // A null mixer means that no device was found. The calls below must still be accepted, and the
    // log tells of it in a single line.
    DesktopAudio audio([] { return nullptr; });
    audio.Play(0, AudioClip::Named("music/run"), 0, {.loop = true});
    audio.SetSuspended(true);
    audio.Adjust(0, {});
    audio.Stop(0);
    EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("No sound device")));
}

} // namespace
} // namespace quillrun
