#pragma once

#include "tools/baker/Sound/Notation.h"

#include <filesystem>

namespace quillrun {

/// Reads sound sources (docs/sounds.md) into scores. A fault throws a BakeError with its file and line.
class ScoreReader {
public:
    /// Every clip under a folder, which may use the voices of every .voices file under it.
    static std::vector<Score> ReadFolder(const std::filesystem::path& folder);

    /// The voices of a .voices file stay for the files read later. A clip is named after the file's folder.
    void Read(std::string_view text, const std::filesystem::path& file);
    const std::vector<Score>& scores() const { return _scores; }

private:
    using Words = std::span<const std::string_view>;
    using Voices = std::map<std::string, Patch, std::less<>>;

    void ReadLine(Words words);
    void ReadVoice(Words words);
    void ReadClip(Words words);
    void ReadTrack(Words words);
    void FinishClip();

    std::vector<Score> _scores;
    Voices _sharedVoices;
    Voices _voices;
    notation::Patterns _patterns;
    std::optional<Score> _clip;
    std::filesystem::path _file;
    int _line = 0;
};

} // namespace quillrun
