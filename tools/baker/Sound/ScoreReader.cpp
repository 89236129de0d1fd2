/*
 * Reads sound sources line by line into a list of scores. A clip line opens the current clip, the
 * track lines below it fill it, and FinishClip checks it and moves it to the list when the next
 * clip or the end of the file comes. Voices and patterns must stand above their first use, because
 * names are looked up as the lines are read.
 */
#include "tools/baker/Sound/ScoreReader.h"

#include "tools/baker/Sources.h"

namespace quillrun {
namespace {

constexpr std::string_view SharedExtension = ".voices";
constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789_";

// The message is built before the call even if the check holds, so its arguments must be valid
// either way.
void Require(bool holds, const std::string& problem) {
    if (!holds)
        throw std::invalid_argument(problem);
}

std::string ReadName(std::span<const std::string_view> words) {
    Require(words.size() > 1 && words[1].find_first_not_of(NameCharacters) == std::string_view::npos,
            fmt::format("a {} needs a name of small letters, digits and '_'", words[0]));
    return std::string(words[1]);
}

} // namespace

std::vector<Score> ScoreReader::ReadFolder(const std::filesystem::path& folder) {
    ScoreReader reader;
    // The shared files must come first, since Read copies the shared voices when it starts a file.
    for (const std::string_view extension : {SharedExtension, std::string_view(".sound")})
        for (const std::filesystem::path& file : FindSources(folder, extension))
            reader.Read(ReadSource(file), file);
    return std::move(reader._scores);
}

void ScoreReader::Read(std::string_view text, const std::filesystem::path& file) {
    _file = file;
    _line = 0;
    // Voices and patterns of an earlier .sound file end here; just the shared voices carry over.
    _voices = _sharedVoices;
    _patterns.clear();
    for (const std::string_view line : SplitAt(text, '\n')) {
        ++_line;
        const std::vector<std::string_view> words = SplitWords(line);
        // Only a word that begins with '#' opens a comment: within a word it is a sharp.
        const auto comment = std::ranges::find_if(words, [](auto word) { return word.starts_with('#'); });
        try {
            // For an empty line both iterators are the end, so ReadLine gets at least one word and
            // may look at words[0].
            if (comment != words.begin())
                ReadLine({words.begin(), comment});
        } catch (const std::invalid_argument& problem) {
            throw BakeError(file, _line, problem.what());
        }
    }
    // The last clip has no clip line after it to close it.
    FinishClip();
    // The copy holds the earlier shared voices as well, so they add up from file to file.
    if (file.extension() == SharedExtension)
        _sharedVoices = _voices;
}

void ScoreReader::ReadLine(Words words) {
    if (words[0] == "voice") {
        ReadVoice(words);
    } else if (words[0] == "pattern") {
        // A repeated name continues its pattern. The entry exists before its notes are read, so it
        // may use itself: "pattern a c4" and then "pattern a $a" make two notes.
        Phrase& pattern = _patterns[ReadName(words)];
        notation::ReadNotes(words.subspan(2), _patterns, pattern);
    } else if (words[0] == "clip") {
        ReadClip(words);
    } else {
        ReadTrack(words);
    }
}

void ScoreReader::ReadVoice(Words words) {
    const std::string name = ReadName(words);
    Require(words.size() > 2, "a voice needs a wave");
    Patch patch{.wave = notation::ReadWave(words[2])};
    for (const std::string_view option : words.subspan(3))
        notation::ReadOption(option, patch);
    // The table starts out with the shared voices, so a file cannot redefine one of those either.
    Require(_voices.emplace(name, patch).second, fmt::format("there is already a voice '{}'", name));
}

void ScoreReader::ReadClip(Words words) {
    // Must come before the check for duplicates, which would otherwise miss the clip just above.
    FinishClip();
    // A clip "click" from a file in the folder "ui" is named "ui/click".
    const std::string name = _file.parent_path().filename().string() + '/' + ReadName(words);
    Require(std::ranges::count(_scores, name, &Score::name) == 0,
            fmt::format("there is already a clip '{}'", name));
    _clip = Score{.name = name, .file = _file.string(), .line = _line};
    for (const std::string_view word : words.subspan(2)) {
        const auto [option, value] = notation::Cut(word, '=');
        if (option == "level")
            _clip->level = notation::ReadNumber(value, -40, 0);
        else if (option == "step")
            _clip->stepSeconds = notation::ReadNumber(value, 0.005f, 1);
        else if (word == "loop")
            _clip->loop = true;
        else
            Require(false, fmt::format("'{}' is not an option of a clip", word));
    }
}

// Words before the colon start a new track with that voice; a line that begins with the colon adds
// notes to the last track.
void ScoreReader::ReadTrack(Words words) {
    const auto colon = std::ranges::find(words, ":");
    Require(_clip && colon != words.end(),
            "expected a voice, a pattern, a clip or its track 'VOICE : NOTES'");
    if (colon != words.begin()) {
        const auto voice = _voices.find(words[0]);
        Require(voice != _voices.end(), fmt::format("'{}' is not a voice", words[0]));
        // The track gets its own copy of the patch, so the options on this line do not change the
        // voice.
        Track& track = _clip->tracks.emplace_back(Track{voice->second});
        for (const std::string_view option : Words(words.begin() + 1, colon))
            notation::ReadOption(option, track.patch);
    }
    Require(!_clip->tracks.empty(), "there is no track to go on with");
    notation::ReadNotes({colon + 1, words.end()}, _patterns, _clip->tracks.back().phrase);
}

void ScoreReader::FinishClip() {
    if (!_clip)
        return;
    const std::vector<Track>& tracks = _clip->tracks;
    // Errors here carry the line of the clip, as the reader has already moved past it.
    if (tracks.empty() || tracks.front().phrase.length == 0)
        throw BakeError(_file, _clip->line, "the clip has no notes");
    // The tracks of a loop must be equally long to repeat together; in other clips the lengths may
    // differ.
    for (std::size_t i = 1; _clip->loop && i < tracks.size(); ++i)
        if (tracks[i].phrase.length != tracks.front().phrase.length)
            throw BakeError(_file, _clip->line,
                            fmt::format("track {} of the loop has {} steps, but the first has {}", i + 1,
                                        tracks[i].phrase.length, tracks.front().phrase.length));
    // The exchange empties the current clip, so the next call does not add it again.
    _scores.push_back(*std::exchange(_clip, std::nullopt));
}

} // namespace quillrun
