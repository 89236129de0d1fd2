#include "tools/baker/Sound/SoundCommands.h"

#include "engine/Audio/SoundFile.h"
#include "tools/baker/Sound/ScoreReader.h"
#include "tools/baker/Sound/Synthesiser.h"
#include "tools/baker/Sound/WaveSheet.h"
#include "tools/baker/Sources.h"

namespace quillrun {

bool RunSounds(Arguments arguments) {
    if (arguments.size() != 2)
        return false;
    const std::filesystem::path out = arguments[1];
    for (const Score& score : ScoreReader::ReadFolder(arguments[0]))
        WriteBaked(out / (score.name + ".wav"), SoundFile::Encode(Synthesise(score)));
    return true;
}

bool RunWaves(Arguments arguments) {
    if (arguments.size() != 3)
        return false;
    std::vector<Score> scores = ScoreReader::ReadFolder(arguments[0]);
    std::erase_if(scores, [&](const Score& score) { return !score.name.starts_with(arguments[1]); });
    if (scores.empty())
        throw BakeError(
            fmt::format("{}: error: no clip's name starts with '{}'", arguments[0], arguments[1]));
    if (!DrawWaveSheet(scores).WritePng(arguments[2]))
        throw BakeError(fmt::format("{}: error: cannot be written", arguments[2]));
    return true;
}

} // namespace quillrun
