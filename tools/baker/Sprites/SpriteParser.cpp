/*
 * Reads sprite text into SpriteArt, either from rows of characters or as an edited copy of a
 * sprite further up. ReadLines cuts the text into numbered lines of words, ParseSprites splits
 * those at the headers, and one SpriteReader handles each part. A reader gathers the header's
 * options first, and each step then takes out those it understands, so that what is left over is
 * an error. Faults are collected across sprites and thrown together.
 */
#include "tools/baker/Sprites/SpriteParser.h"

#include "tools/baker/Sources.h"
#include "tools/baker/Sprites/SpriteEdits.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

namespace quillrun {
namespace {

// Limits the sides given in a header and, through the highest scale allowed, those of an enlarged
// sprite.
constexpr int MaxSide = 2048;
/// In the order of `Ink`.
constexpr std::string_view InkCharacters = ".#ox";

// Colours without alpha; InkNamed adds it.
constexpr std::pair<std::string_view, Pixel> NamedInks[] = {
    {"yellow", 0xFFF600}, {"purple", 0xB054FF}, {"green", 0x00FFAA},     {"freeze", 0x96E1FF},
    {"rare", 0x40A0FF},   {"epic", 0xFF48B0},   {"legendary", 0xFF8C20}, {"paper", 0xF0ECE0},
    {"panel", 0x161026},  {"white", 0xFFFFFF},  {"grey", 0x808080},      {"black", 0x000000},
};

// The words are views into the text given to ParseSprites, so they are valid only as long as it
// is.
struct Line {
    int number = 0;
    std::vector<std::string_view> words;

    bool isHeader() const { return !words.empty() && words[0] == "sprite"; }
};

/// The lines of a file without comments. Empty lines stay, since they end a block of rows.
std::vector<Line> ReadLines(std::string_view text) {
    std::vector<Line> lines;
    for (int number = 0; const std::string_view line : SplitAt(text, '\n')) {
        const std::size_t comment = line.find("//");
        Line read{++number, SplitWords(line.substr(0, comment))};
        // A line holding nothing but a comment is dropped, so it does not end a block of rows as
        // an empty line would. It has still been counted, which keeps the line numbers in messages
        // right.
        if (comment == line.npos || !read.words.empty())
            lines.push_back(std::move(read));
    }
    return lines;
}

/// Reads one sprite: a header and the lines up to the next header.
class SpriteReader {
public:
    // Keeps references to the file name and the header, so both must outlive the reader. `lines`
    // cannot be empty.
    SpriteReader(const std::filesystem::path& file, std::span<const Line> lines)
        : _file(file), _header(lines[0]), _body(lines.subspan(1)) {}

    // Works once for each reader, since it moves the result out. `earlier` holds the sprites above
    // this one, which are the only ones it can copy.
    SpriteArt Read(const std::vector<SpriteArt>& earlier) {
        const std::vector<std::string_view>& words = _header.words;
        const bool isCopy = words.size() > 3 && words[2] == "=";
        // The first line of a file may be something other than a header, since ParseSprites starts
        // at the first line with words.
        if (!_header.isHeader() || words.size() < 3)
            Fail(_header, "expected 'sprite NAME WIDTHxHEIGHT' or 'sprite NAME = OTHER'");
        if (words[1].find_first_of("#/=") != std::string_view::npos)
            Fail(_header, "a name cannot hold '#', '/' or '='");
        if (std::ranges::count(earlier, words[1], &SpriteArt::name) > 0)
            Fail(_header, "there is already a sprite '{}'", words[1]);

        // Has to come before Copy, which already takes options. They start after "sprite NAME =
        // OTHER" or "sprite NAME WIDTHxHEIGHT", hence the 4 or 3.
        CollectOptions(std::span(words).subspan(isCopy ? 4 : 3));
        if (isCopy)
            Copy(words[3], earlier);
        else
            ReadGrid(words[2]);
        // Set after Copy, which overwrites the whole sprite, its name included.
        _art.name = words[1];
        ApplyOptions();
        return std::move(_art);
    }

private:
    template <class... Values>
    [[noreturn]] void Fail(const Line& line, fmt::format_string<Values...> problem,
                           Values&&... values) const {
        throw BakeError(_file, line.number, fmt::format(problem, std::forward<Values>(values)...));
    }

    // Splits at the first '=': "inks=green,epic" becomes "inks" and "green,epic", while a bare
    // "flip-x" gets an empty value.
    void CollectOptions(std::span<const std::string_view> words) {
        for (const std::string_view word : words) {
            const std::size_t equals = word.find('=');
            const std::string_view value = equals == word.npos ? "" : word.substr(equals + 1);
            if (!_options.emplace(word.substr(0, equals), value).second)
                Fail(_header, "'{}' is given twice", word.substr(0, equals));
        }
    }

    // Takes the option out of the map, so that ApplyOptions finds only unknown ones at the end. An
    // option that only Copy takes, such as "turn", is therefore an error on a sprite with its own
    // rows.
    std::optional<std::string_view> TakeOption(std::string_view name) {
        const auto option = _options.extract(name);
        return option ? std::optional(option.mapped()) : std::nullopt;
    }

    /// A list of exactly `count` numbers, or of any length for a count of 0.
    template <class Number>
    std::vector<Number> Numbers(std::string_view list, std::size_t count, Number min, Number max,
                                char separator = ',') const {
        std::vector<Number> numbers;
        for (const std::string_view piece : SplitAt(list, separator)) {
            const std::optional<Number> number = ParseNumber<Number>(piece);
            // Written as a negated range so that a float that is not a number fails too.
            if (!number || !(*number >= min && *number <= max))
                Fail(_header, "'{}' is not a number from {} to {}", piece, min, max);
            numbers.push_back(*number);
        }
        if (count != 0 && numbers.size() != count)
            Fail(_header, "expected {} numbers in '{}'", count, list);
        return numbers;
    }

    // A name from the table comes first; anything else must be exactly six hexadecimal digits. The
    // table and the digits carry no alpha, so Bitmap::Black supplies it.
    Pixel InkNamed(std::string_view name) const {
        for (const auto& [known, pixel] : NamedInks)
            if (known == name)
                return Bitmap::Black | pixel;
        const std::optional<Pixel> pixel = ParseNumber<Pixel>(name, 16);
        if (!pixel || name.size() != 6)
            Fail(_header, "unknown ink '{}'", name);
        return Bitmap::Black | *pixel;
    }

    void ReadGrid(std::string_view size) {
        const std::vector<int> sides = Numbers(size, 2, 1, MaxSide, 'x');
        _art.size = {sides[0], sides[1]};
        // The default pivot is the centre, divided as floats: a width of 15 gives 7.5.
        _art.pivot = _art.size.ToVec2() / 2;
        // Each run of lines with words is a block, and empty lines in a row are stepped over one
        // by one. The test at the end avoids moving past the last line.
        for (auto row = _body.begin(); row != _body.end();) {
            const auto end =
                std::find_if(row, _body.end(), [](const Line& line) { return line.words.empty(); });
            if (end != row)
                ReadBlock({row, end});
            row = end == _body.end() ? end : end + 1;
        }
        if (_art.frames.empty())
            Fail(_header, "the sprite has no rows");
    }

    // The words of a row belong to frames side by side, so a block with three words in each row
    // adds three frames after those already read.
    void ReadBlock(std::span<const Line> rows) {
        if (std::ssize(rows) != _art.size.y)
            Fail(rows[0], "this block of '{}' has {} rows, not {}", _header.words[1], rows.size(),
                 _art.size.y);
        const std::size_t first = _art.frames.size();
        const std::size_t count = rows[0].words.size();
        _art.frames.resize(first + count, std::vector<Ink>(_art.size.x * _art.size.y));
        // The top row of the text is the highest one, and frames are stored from the bottom up, so
        // y runs from the height minus 1 down to 0.
        for (int y = _art.size.y; const Line& row : rows) {
            if (row.words.size() != count)
                Fail(row, "this row has {} frames, the first of its block {}", row.words.size(), count);
            --y;
            for (std::size_t i = 0; i < count; ++i)
                ReadRow(row, i, &_art.frames[first + i][y * _art.size.x]);
        }
    }

    void ReadRow(const Line& row, std::size_t frame, Ink* out) const {
        const std::string_view word = row.words[frame];
        // Must come before the conversion, where an unknown character would have no index to
        // become an ink.
        if (word.find_first_not_of(InkCharacters) != word.npos)
            Fail(row, "'{}' holds a character other than . # o x", word);
        // Also keeps the conversion within its row, as it writes one ink for each character.
        if (std::ssize(word) != _art.size.x)
            Fail(row, "frame {} is {} wide, not {}", frame, word.size(), _art.size.x);
        std::ranges::transform(word, out, [](char ink) { return static_cast<Ink>(InkCharacters.find(ink)); });
    }

    // The edits run in a fixed order, whatever the order in the header: flips, turn, then the
    // choice of frames. This matters, as a flip before a quarter turn gives another picture than
    // one after it.
    void Copy(std::string_view other, const std::vector<SpriteArt>& earlier) {
        const auto source = std::ranges::find(earlier, other, &SpriteArt::name);
        if (source == earlier.end())
            Fail(_header, "there is no sprite '{}' above", other);
        // Empty lines are let through, since they commonly separate one sprite from the next.
        for (const Line& line : _body)
            if (!line.words.empty())
                Fail(line, "a sprite made from another has no rows");
        _art = *source;
        if (TakeOption("flip-x"))
            FlipX(_art);
        if (TakeOption("flip-y"))
            FlipY(_art);
        if (const auto turn = TakeOption("turn")) {
            if (turn != "90" && turn != "180" && turn != "270")
                Fail(_header, "a turn is 90, 180 or 270");
            // Turns are made a quarter at a time, so 270 goes round three times.
            for (int left = *ParseNumber<int>(*turn); left > 0; left -= 90)
                TurnQuarter(_art);
        }
        if (const auto picks = TakeOption("frames")) {
            const auto frames = std::exchange(_art.frames, {});
            // Indices count from 0 and may repeat or change the order: "frames=2,0,2" makes three
            // frames out of two.
            for (const int index : Numbers(*picks, 0, 0, static_cast<int>(frames.size()) - 1))
                _art.frames.push_back(frames[index]);
        }
    }

    // Scale comes first, so a pivot or border from the header is measured in enlarged pixels,
    // while those already in the sprite are enlarged with it.
    void ApplyOptions() {
        if (const auto scale = TakeOption("scale"))
            Enlarge(_art, Numbers(*scale, 1, 1, MaxSide / std::max(_art.size.x, _art.size.y))[0]);
        if (const auto inks = TakeOption("inks")) {
            const std::vector<std::string_view> names = SplitAt(*inks, ',');
            if (names.size() > 2)
                Fail(_header, "a sprite has two inks at most");
            // A single name changes only the first ink; the second stays as it was, which for a
            // copy is the other sprite's.
            _art.firstInk = InkNamed(names[0]);
            if (names.size() == 2)
                _art.secondInk = InkNamed(names[1]);
        }
        if (const auto pivot = TakeOption("pivot")) {
            // The pivot may lie outside the sprite, so negative numbers are allowed.
            const std::vector<float> place = Numbers<float>(*pivot, 2, -MaxSide, MaxSide);
            _art.pivot = {place[0], place[1]};
        }
        if (const auto border = TakeOption("border")) {
            const std::vector<int> edges = Numbers(*border, 4, 0, MaxSide);
            _art.border = {edges[0], edges[1], edges[2], edges[3]};
            // Left and right together must fit the width, and bottom and top the height, both
            // after scaling.
            if (edges[0] + edges[2] > _art.size.x || edges[1] + edges[3] > _art.size.y)
                Fail(_header, "the border is larger than the sprite");
        }
        if (!_options.empty())
            Fail(_header, "unknown option '{}'", _options.begin()->first);
    }

    const std::filesystem::path& _file;
    const Line& _header;
    std::span<const Line> _body;
    std::map<std::string_view, std::string_view> _options;
    SpriteArt _art;
};

} // namespace

std::vector<SpriteArt> ParseSprites(std::string_view text, const std::filesystem::path& file) {
    const std::vector<Line> lines = ReadLines(text);
    std::vector<SpriteArt> sprites;
    std::vector<std::string> faults;
    auto start = std::ranges::find_if(lines, [](const Line& line) { return !line.words.empty(); });
    while (start != lines.end()) {
        // The search starts one line further on, so each round moves forward even if its first
        // line is no header.
        const auto end = std::ranges::find_if(start + 1, lines.end(), &Line::isHeader);
        try {
            // A sprite with a fault is not added, so a later copy of it reports that there is no
            // such sprite.
            sprites.push_back(SpriteReader(file, {start, end}).Read(sprites));
        } catch (const BakeError& fault) {
            // Going on to the next header lets one run show the faults of several sprites, though
            // only the first fault of each.
            faults.emplace_back(fault.what());
        }
        start = end;
    }
    if (!faults.empty())
        throw BakeError(fmt::format("{}", fmt::join(faults, "\n")));
    // A text without any sprites gives an empty list and no error; callers that need one have to
    // check.
    return sprites;
}

} // namespace quillrun
