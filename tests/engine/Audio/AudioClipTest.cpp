/*
 * Checks how clips are named, stored and read, first on small made-up input and then on the sounds
 * installed with the program. A clip passes through JSON as its name, and SoundFile turns a file
 * into samples, which SamplesOf decodes to floats for the peak and loop tests.
 */
#include "engine/Audio/AudioClip.h"

#include "engine/Audio/SoundFile.h"
#include "engine/Storage/InstalledResourceFolder.h"
#include "engine/Storage/Json.h"
#include "platform/Folders.h"
#include "tests/support/LogRecorder.h"

#include <fstream>

namespace quillrun {
namespace {

std::vector<float> SamplesOf(const std::filesystem::path& file) {
    std::vector<float> samples;
    std::ranges::transform(SoundFile::ReadSamples(file), std::back_inserter(samples),
                           SoundFile::DecodeSample);
    return samples;
}

TEST(AudioClip, IsItsNameInJsonAndReportsAMissingOne) {
    LogRecorder log;
    const auto clips = FromJson<std::vector<AudioClip>>(R"(["run/jump","","run/absent"])").value();
    EXPECT_EQ(clips[0], AudioClip::Named("run/jump"));
    // The name that could not be found comes back as an empty one, so the list loses it but keeps
    // its length.
    EXPECT_EQ(ToJson(clips), R"(["run/jump","",""])");
    EXPECT_TRUE(log.TakeError("run/absent"));
}

TEST(SoundFile, RefusesAFileThatIsCutShortOrForeign) {
    const TemporaryFolder folder;
    const auto count = [&](const std::string& bytes) {
        std::ofstream(folder.path() / "a.wav", std::ios::binary) << bytes;
        return SoundFile::CountSamples(folder.path() / "a.wav");
    };
    const std::string whole = SoundFile::Encode(std::vector<float>(100, 0.5f));
    EXPECT_EQ(count(whole), 100u);
    // One missing byte at the end is enough for a refusal, so a file cut short is not taken for a
    // shorter sound.
    EXPECT_FALSE(count(whole.substr(0, whole.size() - 1)));
    EXPECT_FALSE(count(std::string(whole.size(), 'x')));
    EXPECT_FALSE(count(""));
}

TEST(ShippedClips, AreAudibleAndDoNotClip) {
    int clips = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(InstalledResourceFolder() / "sounds")) {
        if (entry.is_directory())
            continue;
        float peak = 0;
        for (const float sample : SamplesOf(entry.path()))
            peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 0.03f) << entry.path();
        EXPECT_LT(peak, 0.92f) << entry.path();
        ++clips;
    }
    // Without this an empty folder would pass, since the loop would check nothing.
    EXPECT_GT(clips, 0);
}

TEST(ShippedClips, LoopWithoutAClick) {
    for (const std::string_view name :
         {"music/intro", "music/menu", "music/run", "run/wall_snake_move", "run/spider_run", "ui/count"}) {
        const AudioClip clip = AudioClip::Named(name);
        const std::vector<float> samples = SamplesOf(clip.file());
        ASSERT_FALSE(samples.empty()) << name;
        // A loop jumps from its last sample back to its first, and a large step between them would
        // be heard as a click.
        EXPECT_NEAR(samples.back(), samples.front(), 0.02f) << name;
        EXPECT_GE(clip.length(), name.starts_with("music/") ? 40 : 0.1f) << name;
    }
}

} // namespace
} // namespace quillrun
