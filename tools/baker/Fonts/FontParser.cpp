/*
 * Turns the text of a font source into a PixelFont, and bakes the sources of a folder. The first
 * word of a statement chooses its reader; glyphs and marks then consume the pixel rows below them,
 * moving the same line counter that Parse uses. Marks are collected while reading and applied
 * after the last line, so they may stand before or after the letters they go on.
 */
#include "tools/baker/Fonts/FontParser.h"

#include "engine/Text/Utf8.h"
#include "tools/baker/Fonts/Accents.h"
#include "tools/baker/Sources.h"

namespace quillrun {
namespace {

using Words = std::span<const std::string_view>;

/// The baked form keeps a measure in a byte and a code point in two.
constexpr int MaxMeasure = 64;
constexpr int MaxCodePoint = 0xFFFF;

/// Drops the clear rows at the top and the bottom, so that accents sit on the ink.
void TrimRows(Glyph& glyph) {
    const auto isClear = [](std::uint8_t ink) { return ink == 0; };
    // Cutting the bottom leaves the top where it is, but each row cut from above lowers it by one:
    // clear, inked and clear rows under top 8 become one row under top 7. A picture without ink
    // ends with height 0, which ReadGrids refuses.
    while (glyph.height > 0 && std::all_of(glyph.ink.end() - glyph.width, glyph.ink.end(), isClear))
        glyph.ink.resize(static_cast<size_t>(--glyph.height) * glyph.width);
    while (glyph.height > 0 && std::all_of(glyph.ink.begin(), glyph.ink.begin() + glyph.width, isClear)) {
        glyph.ink.erase(glyph.ink.begin(), glyph.ink.begin() + glyph.width);
        --glyph.height;
        --glyph.top;
    }
}

class FontParser {
public:
    // The lines are views into the source and the path is kept by reference, so both must outlive
    // the parser.
    FontParser(std::string_view source, const std::filesystem::path& file)
        : _lines(SplitAt(source, '\n')), _file(file) {}

    // Good for one call, as it moves the font out.
    PixelFont Parse() {
        while (_linesRead < _lines.size()) {
            const std::vector<std::string_view> words = SplitWords(_lines[_linesRead++]);
            _statementLine = _linesRead;
            if (!words.empty() && !words[0].starts_with("//"))
                ReadStatement(words[0], Words(words).subspan(1));
        }
        // This also refuses line=0, which Measure lets through.
        if (_font.line <= 0)
            throw BakeError(_file, 1, "the font statement is missing");
        AddAccentedLetters(_font, _marks);
        return std::move(_font);
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw BakeError(_file, static_cast<int>(_statementLine), problem);
    }
    [[noreturn]] void FailInRow(std::string_view problem) const {
        throw BakeError(_file, static_cast<int>(_linesRead), problem);
    }

    // The number of arguments is part of the choice, so a known verb with the wrong count falls
    // through to the error at the end.
    void ReadStatement(std::string_view verb, Words words) {
        if (verb == "font" && words.size() == 3) {
            _font.line = Measure(words[0], "line=");
            _font.baseline = Measure(words[1], "baseline=");
            _font.leading = Measure(words[2], "leading=");
        } else if (verb == "blank" && words.size() == 2) {
            Define(words[0], {.advance = Measure(words[1])});
        } else if (verb == "glyphs" && words.size() >= 2) {
            ReadGlyphs(Measure(words[0]), words.subspan(1));
        } else if (verb == "marks" && words.size() >= 2) {
            ReadMarks(Place(words[0]), words.subspan(1));
        } else if (verb == "same") {
            for (const std::string_view pair : words)
                ReadCopy(pair);
        } else {
            Fail("expected font, blank, glyphs, marks or same, with its arguments");
        }
    }

    void ReadGlyphs(int top, Words names) {
        // Names and columns match by position: the second name gets the second picture of the
        // grid.
        std::vector<Glyph> glyphs = ReadGrids(names.size(), top);
        for (size_t i = 0; i < names.size(); ++i)
            Define(names[i], std::move(glyphs[i]));
    }

    void ReadMarks(Mark::Place place, Words names) {
        // The top given here has no effect, because Compose places the accent itself.
        std::vector<Glyph> glyphs = ReadGrids(names.size(), 0);
        for (size_t i = 0; i < names.size(); ++i)
            _marks.push_back({Character(names[i]), place, std::move(glyphs[i])});
    }

    void ReadCopy(std::string_view pair) {
        // The search starts at 1 so that '=' can itself be the new name: "==A" defines '=' as a
        // copy of A.
        const size_t equals = pair.find('=', 1);
        const auto model = equals == std::string_view::npos
                               ? _font.glyphs.end()
                               : _font.glyphs.find(Character(pair.substr(equals + 1)));
        // The model must stand higher up in the file. Composed letters cannot be copied, since
        // they are added after the last statement.
        if (model == _font.glyphs.end())
            Fail(fmt::format("{} does not name an earlier glyph after its =", pair));
        Define(pair.substr(0, equals), model->second);
    }

    /// Reads pictures that stand side by side, down to the next empty line.
    std::vector<Glyph> ReadGrids(size_t count, int top) {
        std::vector<Glyph> glyphs(count, Glyph{.top = top});
        // The empty line is left for Parse, which skips it. Comments are not recognised inside a
        // grid; a // there is refused as a bad row.
        while (_linesRead < _lines.size() && !IsBlank(_lines[_linesRead])) {
            const std::vector<std::string_view> rows = SplitWords(_lines[_linesRead++]);
            if (rows.size() != count)
                FailInRow(fmt::format("the row has {} glyphs, not {}", rows.size(), count));
            for (size_t i = 0; i < count; ++i)
                AddRow(glyphs[i], rows[i]);
        }
        for (Glyph& glyph : glyphs) {
            TrimRows(glyph);
            // Trimming comes first, so clear rows at the top and bottom do not count towards the
            // limit. Height 0 also covers a statement with no rows below it.
            if (glyph.height == 0 || std::max(glyph.width, glyph.height) > MaxMeasure)
                Fail("a glyph is empty or too large");
            // Clear columns are not trimmed, so dots at the sides of a picture widen the letter.
            glyph.advance = glyph.width + PixelFont::LetterGap;
        }
        return glyphs;
    }

    void AddRow(Glyph& glyph, std::string_view row) const {
        if (row.find_first_not_of(".#") != std::string_view::npos)
            FailInRow("a pixel is . or #");
        // The first row sets the width that later rows must match.
        if (glyph.height > 0 && std::ssize(row) != glyph.width)
            FailInRow(fmt::format("{} is not {} wide like the row above", row, glyph.width));
        glyph.width = static_cast<int>(row.size());
        ++glyph.height;
        // Pixels are stored row by row as 1 or 0, the order in which TrimRows cuts and Stamp
        // addresses them.
        for (const char pixel : row)
            glyph.ink.push_back(pixel == '#');
    }

    // Blank, drawn and copied glyphs all come through here, so a name can be defined once
    // whichever statement does it.
    void Define(std::string_view name, Glyph glyph) {
        if (!_font.glyphs.try_emplace(Character(name), std::move(glyph)).second)
            Fail(fmt::format("{} is drawn twice", name));
    }

    char32_t Character(std::string_view name) const {
        const std::u32string characters = DecodeUtf8(name);
        // A single character stands for itself, so "U" is the letter, while "U+41" is read as
        // hexadecimal 65, the letter A. Bad digits become 0 and fail the range check below.
        const int code = characters.size() == 1   ? static_cast<int>(characters[0])
                         : name.starts_with("U+") ? ParseNumber<int>(name.substr(2), 16).value_or(0)
                                                  : 0;
        if (code <= 0 || code > MaxCodePoint)
            Fail(fmt::format("{} is neither one character nor U+XXXX", name));
        return static_cast<char32_t>(code);
    }

    int Measure(std::string_view word, std::string_view prefix = {}) const {
        // A missing prefix and an unreadable number both become -1, so one range check catches
        // them all. With the prefix "line=", "line=12" gives 12, while "12" and "line=65" fail.
        const int value =
            word.starts_with(prefix) ? ParseNumber<int>(word.substr(prefix.size())).value_or(-1) : -1;
        if (value < 0 || value > MaxMeasure)
            Fail(fmt::format("expected {}N with N from 0 to {}, not {}", prefix, MaxMeasure, word));
        return value;
    }

    Mark::Place Place(std::string_view word) const {
        if (word == "above")
            return Mark::Place::Above;
        if (word == "below")
            return Mark::Place::Below;
        if (word != "tail")
            Fail("marks go above, below or tail");
        return Mark::Place::Tail;
    }

    std::vector<std::string_view> _lines;
    const std::filesystem::path& _file;
    // Both the index of the next line and the number, counted from 1, of the line just read.
    // FailInRow reports it.
    size_t _linesRead = 0;
    // Stays on the verb while ReadGrids moves on through the rows, so Fail points at the
    // statement.
    size_t _statementLine = 0;
    PixelFont _font;
    std::vector<Mark> _marks;
};

} // namespace

PixelFont ParseFont(std::string_view source, const std::filesystem::path& file) {
    return FontParser(source, file).Parse();
}

bool RunFonts(Arguments arguments) {
    if (arguments.size() != 2)
        return false;
    // Files are written as the loop goes, so a fault in one leaves the output of those before it.
    // The name is kept but for its extension: body.font becomes body.glyphs.
    for (const std::filesystem::path& file : FindSources(arguments[0], ".font"))
        WriteBaked(arguments[1] / file.filename().replace_extension(".glyphs"),
                   ParseFont(ReadSource(file), file).ToBytes());
    return true;
}

} // namespace quillrun
