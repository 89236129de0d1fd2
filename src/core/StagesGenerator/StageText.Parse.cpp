/*
 * Parses the text form of stages in two passes. Parse cuts the text into lines, strips comments
 * and hands each line to the GridReader of the latest grid, which sorts it into header, layer line
 * or row. Once all lines are read, Finish closes each grid's last layer and gives up its result.
 * Rows gather in `_rows` until their layer ends, and only then join `_tiles`, bottom row first.
 * The first error throws and ends the whole parse.
 */
#include "core/StagesGenerator/StageText.h"

#include "core/StagesGenerator/StageError.h"
#include "core/StagesGenerator/TileLegend.h"

#include <map>
#include <ranges>

namespace quillrun {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For a text of blanks only, both searches find nothing: the prefix takes everything, and npos
    // + 1 wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

/// The first word and the rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Expects trimmed text, since a leading blank would make the first word empty.
    const std::size_t end = std::min(text.find_first_of(Blanks), text.size());
    return {text.substr(0, end), Trimmed(text.substr(end))};
}

/// Collects the lines of one grid.
class GridReader {
public:
    GridReader(std::string_view name, std::string_view file, int line)
        : _source{.name = std::string(name), .file = std::string(file), .line = line}, _line(line),
          _layerLine(line) {
        // Each grid starts with its own copy of the legend, so a symbol lent by a `tile` line does
        // not reach the next grid.
        for (const LegendEntry& entry : TileLegend()) {
            if (entry.symbol) {
                _legend[*entry.symbol] = entry.type;
            }
        }
    }

    void Read(std::string_view word, std::string_view value, int line) {
        _line = line;
        // A word alone is a row, whatever it spells, so headers and layer lines are known by their
        // value.
        if (value.empty()) {
            ReadRow(word);
        } else if (word == "layer") {
            StartLayer(value);
        } else {
            ReadHeader(word, value);
        }
    }

    // Blank lines before a layer's first row change nothing. After a row, they close the layer to
    // further rows until a `layer` line.
    void ReadBlankLine() { _rowsEnded = !_rows.empty(); }

    // Moves the result out, so it can be called only once for each reader.
    StageSource Finish() {
        EndLayer();
        _source.stage.tiles = std::move(_tiles);
        return std::move(_source);
    }

private:
    void ReadHeader(std::string_view key, std::string_view value) {
        if (key == "lava") {
            _source.stage.lavaSpeed = Require(ParseStageByte(value), "a lava speed from 0 to 255", value);
        } else if (key == "section") {
            _source.section = Require(ParseSectionType(value), "a section type", value);
        } else if (key == "tile") {
            LendSymbol(value);
        } else {
            Fail(fmt::format("'{}' is not a header, and a row holds no spaces", key));
        }
        // The width is set by the first row and stays set across layers, so this refuses headers
        // in later layers too. A `tile` line after rows would otherwise change a symbol's meaning
        // midway.
        if (_source.stage.width != 0) {
            Fail(fmt::format("'{}' must come before the rows", key));
        }
    }

    void LendSymbol(std::string_view value) {
        const auto [symbol, name] = SplitWord(value);
        if (symbol.size() != 1) {
            Fail(fmt::format("'{}' is not one character", symbol));
        }
        // A legend name wins over a number; a name that is not in the legend must be a code from 0
        // to 255.
        const auto entry = std::ranges::find(TileLegend(), name, &LegendEntry::name);
        _legend[symbol.front()] =
            entry != TileLegend().end()
                ? entry->type
                : LevelTileType{Require(ParseStageByte(name), "a tile's name or code", name)};
    }

    void ReadRow(std::string_view symbols) {
        if (_rowsEnded) {
            Fail("rows after a blank line need a 'stage' or 'layer' line");
        }
        int& width = _source.stage.width;
        if (width != 0 && std::ssize(symbols) != width) {
            Fail(fmt::format("this row is {} wide, the first is {}", symbols.size(), width));
        }
        // The first row of the grid sets the width for every later row, in all layers.
        width = static_cast<int>(symbols.size());
        std::vector<LevelTileType>& row = _rows.emplace_back();
        for (const char symbol : symbols) {
            if (!_legend.contains(symbol)) {
                Fail(fmt::format("'{}' in column {} is not a tile", symbol, row.size()));
            }
            row.push_back(_legend.at(symbol));
        }
    }

    void StartLayer(std::string_view number) {
        // Closing the previous layer first raises the count that the number is checked against.
        // Layer 0 has no line of its own, so the first `layer` line must say 1.
        EndLayer();
        if (ParseStageByte(number) != _layersCount) {
            Fail(fmt::format("the next layer is {}, not '{}'", _layersCount, number));
        }
        // Set only now, because the EndLayer call above reports its errors at the line where the
        // previous layer began.
        _layerLine = _line;
    }

    void EndLayer() {
        int& height = _source.stage.height;
        if (_rows.empty()) {
            throw StageError(_source.file, _layerLine, "no rows follow");
        }
        if (height != 0 && std::ssize(_rows) != height) {
            throw StageError(_source.file, _layerLine,
                             fmt::format("this layer is {} high, the first is {}", _rows.size(), height));
        }
        height = static_cast<int>(_rows.size());
        // Text has the top row first, but a stage stores the bottom row first: the rows "ab" and
        // "cd" are stored as c, d, a, b.
        for (const auto& row : _rows | std::views::reverse) {
            _tiles.insert(_tiles.end(), row.begin(), row.end());
        }
        _rows.clear();
        _rowsEnded = false;
        ++_layersCount;
    }

    template <typename T>
    T Require(std::optional<T> value, std::string_view expected, std::string_view text) const {
        if (!value) {
            Fail(fmt::format("'{}' is not {}", text, expected));
        }
        return *value;
    }

    [[noreturn]] void Fail(std::string_view reason) const { throw StageError(_source.file, _line, reason); }

    StageSource _source;
    std::map<char, LevelTileType> _legend;
    std::vector<LevelTileType> _tiles;
    /// The layer being read, top row first.
    std::vector<std::vector<LevelTileType>> _rows;
    bool _rowsEnded = false;
    // Layers closed so far, which is also the number the next `layer` line must carry.
    int _layersCount = 0;
    int _line;
    // Where the current layer began, for errors that concern the layer as a whole.
    int _layerLine;
};

} // namespace

std::vector<StageSource> StageText::Parse(std::string_view text, std::string_view file) {
    std::vector<GridReader> grids;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack a line break, so the step past it is capped at what is left.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // Everything from a semicolon on is a comment, so a semicolon cannot serve as a tile
        // symbol.
        const auto [word, value] = SplitWord(Trimmed(line.substr(0, line.find(';'))));
        if (word == "stage") {
            grids.emplace_back(value, file, number);
        } else if (!word.empty()) {
            // Content before the first `stage` line opens a grid without a name.
            if (grids.empty()) {
                grids.emplace_back("", file, number);
            }
            // Looks at the line with its comment still on: a line that holds only a comment is not
            // blank and does not end the rows.
            grids.back().Read(word, value, number);
        } else if (!grids.empty() && Trimmed(line).empty()) {
            grids.back().ReadBlankLine();
        }
    }
    std::vector<StageSource> sources;
    std::ranges::transform(grids, std::back_inserter(sources), &GridReader::Finish);
    return sources;
}

StageInfo StageText::ParseGrid(std::string_view text) {
    constexpr std::string_view File = "grid";
    const std::vector<StageSource> sources = Parse(text, File);
    // An empty text gives no grids and fails here as well.
    if (sources.size() != 1) {
        throw StageError(File, 1, fmt::format("expected one grid, found {}", sources.size()));
    }
    return sources.front().stage;
}

} // namespace quillrun
