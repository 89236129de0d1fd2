/*
 * Bakes a folder of scores into WAV files, or draws the scores chosen by a name prefix on one PNG
 * page. Both commands get their clips from ScoreReader::ReadFolder, and return false when the
 * number of arguments is wrong. An output that cannot be written is reported by throwing a
 * BakeError instead.
 */
#include "tools/baker/Sound/SoundCommands.h"

#include "engine/Audio/SoundFile.h"
#include "tools/baker/Sound/ScoreReader.h"
#include "tools/baker/Sound/Synthesiser.h"
#include "tools/baker/Sound/WaveSheet.h"
#include "tools/baker/Sources.h"

#include <set>

namespace quillrun {

bool RunSounds(Arguments arguments) {
    if (arguments.size() != 2)
        return false;
    const std::filesystem::path out = arguments[1];
    std::set<std::filesystem::path> baked;
    for (const Score& score : ScoreReader::ReadFolder(arguments[0])) {
        const std::filesystem::path file = out / (score.name + ".wav");
        WriteBaked(file, SoundFile::Encode(Synthesise(score)));
        baked.insert(file);
    }
    // A clip whose source is gone must not go on being found by the game.
    std::error_code none;
    // Gathered first and removed afterwards, since deleting during the walk could disturb the
    // iterator. The walk starts from the same `out` as the paths in `baked`, so the two compare
    // equal. A score that fails to bake throws before this point, and then nothing is removed.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out, none)) {
        if (entry.path().extension() == ".wav" && !baked.contains(entry.path()))
            stale.push_back(entry.path());
    }
    for (const std::filesystem::path& file : stale)
        std::filesystem::remove(file, none);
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
