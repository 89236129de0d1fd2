/*
 * Writes a stage as text that the parser accepts: headers first, then the layers, each from its
 * top row down. Symbols are chosen before any row is written, because tiles without a legend
 * symbol need a `tile` header. Write joins the parts, while ChooseSymbols both returns the symbols
 * and appends those headers.
 */
#include "core/StagesGenerator/StageText.h"

#include "core/StagesGenerator/StageError.h"
#include "core/StagesGenerator/TileLegend.h"

#include <map>
#include <set>

namespace quillrun {
namespace {

using Symbols = std::map<LevelTileType, char>;

/// Characters that a grid may lend, best last: those outside the legend, then those of tiles it does not use.
std::string SpareSymbols(const std::set<LevelTileType>& used) {
    std::string spare;
    for (const LegendEntry& entry : TileLegend()) {
        // The symbol of a tile in use is held back, since lending it would give one character two
        // meanings in the grid.
        if (entry.symbol && !used.contains(entry.type)) {
            spare += *entry.symbol;
        }
    }
    // ChooseSymbols takes from the back, so 'b' is lent first, then 'e', and legend symbols come
    // last.
    return spare + "|_+$098URIHCwskjhgeb";
}

/// Gives every tile of the grid a character, and appends a `tile` line for each that had to borrow one.
Symbols ChooseSymbols(const TileArray& tiles, std::string& text) {
    // A set handles each kind of tile once and in code order, so equal grids get equal `tile`
    // lines.
    const std::set<LevelTileType> used(tiles.begin(), tiles.end());
    std::string spare = SpareSymbols(used);
    Symbols symbols;
    for (const LevelTileType tile : used) {
        const auto entry = std::ranges::find(TileLegend(), tile, &LegendEntry::type);
        if (entry != TileLegend().end() && entry->symbol) {
            symbols[tile] = *entry->symbol;
            continue;
        }
        if (spare.empty()) {
            throw StageError("the grid has more kinds of tile than there are characters");
        }
        symbols[tile] = spare.back();
        text += fmt::format("tile {} {}\n", spare.back(), ToString(tile));
        spare.pop_back();
    }
    return symbols;
}

} // namespace

std::string StageText::Write(const StageSource& source) {
    const StageInfo& stage = source.stage;
    std::string text = source.name.empty() ? "stage\n" : fmt::format("stage {}\n", source.name);
    if (source.section) {
        text += fmt::format("section {}\n", ToString(*source.section));
    }
    // A stage without this header reads back with speed 0.
    if (stage.lavaSpeed != 0) {
        text += fmt::format("lava {}\n", stage.lavaSpeed);
    }
    const Symbols symbols = ChooseSymbols(stage.tiles, text);
    for (int layer = 0; layer < stage.layersCount(); ++layer) {
        // The parser starts in layer 0 by itself and would refuse a line for it.
        if (layer > 0) {
            text += fmt::format("layer {}\n", layer);
        }
        for (int row = stage.height - 1; row >= 0; --row) {
            for (int column = 0; column < stage.width; ++column) {
                text += symbols.at(stage.TileAt(column, row, layer));
            }
            text += '\n';
        }
    }
    return text;
}

} // namespace quillrun
