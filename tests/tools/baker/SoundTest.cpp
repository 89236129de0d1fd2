/*
 * Takes score text through the reader, the synthesiser and the baked sound form, and checks the
 * result at each stage. Reader tests look at notes and error messages; synthesiser tests measure
 * the samples themselves for pitch, level and loop behaviour. The last test runs the whole bake on
 * a temporary folder, twice, to see which output files remain.
 */
#include "engine/Audio/SoundFile.h"
#include "platform/Folders.h"
#include "tools/baker/Sound/ScoreReader.h"
#include "tools/baker/Sound/SoundCommands.h"
#include "tools/baker/Sound/Synthesiser.h"
#include "tools/baker/Sources.h"

namespace quillrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The voice comes from a file of its own, so line numbers in the errors count from the first line
// of the text. Returns a copy, since the reader dies here; text without a clip makes at() throw.
Score Read(const std::string& text) {
    ScoreReader reader;
    reader.Read("voice v triangle env=.001,.1,1,.001\n", "shared.voices");
    reader.Read(text, "run/a.sound");
    return reader.scores().at(0);
}

TEST(ScoreReader, ExpandsPatternsChordsAndGlides) {
    // Pattern p is a chord of 2 steps and a rest of 1. Played twice it fills 6 steps, the glide
    // adds 4 and the o adds 1, which makes 11 steps and 4 notes. The second # on the clip line
    // starts a comment, and the line without a voice carries on the track above.
    const Score score = Read("pattern p a4+c#5:2 .\nclip c # c4\n v gain=.5 : $p-2*2\n : bb3>bb4:4 o");
    // The name joins the folder of the source file and the clip, not the file's own name.
    EXPECT_EQ(score.name, "run/c");
    const auto& [patch, phrase] = score.tracks.at(0);
    EXPECT_EQ(patch.gain, 0.5f);
    EXPECT_EQ(phrase.length, 11);
    ASSERT_EQ(phrase.notes.size(), 4u);
    EXPECT_EQ(phrase.notes[1].start, 3);
    // A4 and C#5 are keys 69 and 73; the -2 after $p moves both down.
    EXPECT_THAT(phrase.notes[1].keys, ElementsAre(67, 71));
    EXPECT_THAT(phrase.notes[2].keys, ElementsAre(58));
    // From bb3, key 58, up an octave to bb4.
    EXPECT_EQ(phrase.notes[2].glide, 12);
}

TEST(ScoreReader, NamesTheFileAndLineOfAFault) {
    // Reading and synthesis share one lambda below, so a fault may come from either.
    const std::pair<std::string, std::string> cases[] = {
        {"clip c\nv : h4", "2: error: 'h4' is not a key"},
        {"clip c\nv : c4:0", "2: error: '0' is not a number"},
        {"clip c\nv : c4:17 |", "2: error: a bar line falls 1 step(s) into bar 2"},
        {"clip c\nv : $p", "2: error: 'p' is not a pattern"},
        {"clip c\nv : c4:4000*4000", "2: error: more than 4096 steps"},
        {"clip c\nw : c4", "2: error: 'w' is not a voice"},
        {"clip c\n: c4", "2: error: there is no track"},
        {"v : c4", "1: error: expected a voice"},
        {"voice w pulse env=1,1", "1: error: 'env' takes 4"},
        {"voice w pulse gain=nan", "1: error: 'nan' is not a number"},
        {"clip ../c", "1: error: a clip needs a name"},
        {"clip c\nv : c4\nclip c", "3: error: there is already a clip 'run/c'"},
        {"clip c loop\nv : c4\nv : c4:2", "1: error: track 2 of the loop has 2 steps"},
        {"\nclip c\nv : .:4", "2: error: the clip is silent"},
        {"clip c level=-3\nv : c4:4", "1: error: the clip's peaks are too high"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Synthesise(Read(fault.first)); },
                    ThrowsMessage<BakeError>(HasSubstr("run/a.sound:" + fault.second)));
}

TEST(Synthesiser, PlaysInTuneAndAtItsLevelThroughTheBakedForm) {
    const std::string bytes = SoundFile::Encode(Synthesise(Read("clip c level=-20 step=1 loop\nv : a4")));
    // One step of one second gives SampleRate samples of one byte each.
    ASSERT_EQ(bytes.size(), SoundFile::HeaderSize + SoundFile::SampleRate);
    int cycles = 0;
    float energy = 0;
    float previous = 0;
    for (const char byte : bytes.substr(SoundFile::HeaderSize)) {
        const float sample = SoundFile::DecodeSample(byte);
        // Counts upward zero crossings, one for each cycle. Since previous starts at 0, the first
        // sample cannot count as one.
        cycles += previous < 0 && sample >= 0;
        energy += sample * sample;
        previous = sample;
    }
    EXPECT_NEAR(cycles, 440, 1);
    // A level of -20 dB is an RMS of 10^(-20/20) = 0.1.
    EXPECT_NEAR(std::sqrt(energy / SoundFile::SampleRate), 0.1f, 0.006f);
}

TEST(Synthesiser, FoldsTheTailOfALoopOntoItsStart) {
    // The clip opens with a rest, so whatever sounds at the start of the loop is the folded tail.
    const std::string track = "\nv env=.001,.1,1,.2 : . bb3";
    const std::vector<float> once = Synthesise(Read("clip c step=.1" + track));
    const std::vector<float> loop = Synthesise(Read("clip c step=.1 loop" + track));
    // Two steps of .1 s: the tail must not lengthen the loop.
    ASSERT_EQ(loop.size(), SoundFile::SampleRate / 5u);
    // Each clip is brought to its level on its own.
    const float scale = loop.back() / once.at(loop.size() - 1);
    // The first quarter is 0.05 s, well inside the rest of 0.1 s.
    for (std::size_t i = 0; i < loop.size() / 4; ++i)
        ASSERT_NEAR(loop[i], once.at(loop.size() + i) * scale, 0.002f) << i;
}

TEST(SoundBake, LeavesNoClipBehindWhoseSourceIsGone) {
    const TemporaryFolder folder;
    const std::filesystem::path& root = folder.path();
    const std::vector<std::string> arguments{(root / "assets").string(), (root / "out").string()};
    const std::string voice = "voice v triangle env=.001,.1,1,.001\n";
    WriteBaked(root / "assets/run/a.sound", voice + "clip kept\nv : c4\nclip dropped\nv : d4\n");
    // Stands for a file that the bake did not make and must leave alone.
    WriteBaked(root / "out/readme.txt", "not a clip");
    ASSERT_TRUE(RunSounds(arguments));
    // Without this, the absence of the clip after the second run would prove nothing.
    EXPECT_TRUE(std::filesystem::exists(root / "out/run/dropped.wav"));

    WriteBaked(root / "assets/run/a.sound", voice + "clip kept\nv : c4\n");
    ASSERT_TRUE(RunSounds(arguments));
    EXPECT_TRUE(std::filesystem::exists(root / "out/run/kept.wav"));
    EXPECT_FALSE(std::filesystem::exists(root / "out/run/dropped.wav"));
    EXPECT_TRUE(std::filesystem::exists(root / "out/readme.txt"));
}

} // namespace
} // namespace quillrun
