/*
 * Reads a TMX map into the same StageSource that a text grid gives. Read loads the XML, then takes
 * the layers in document order, each by size, properties and tiles. All layers add to one `_tiles`
 * vector, which moves into the stage at the end. Every failure goes through Fail, which turns an
 * offset in the XML into a line number.
 */
#include "core/StagesGenerator/StageTmx.h"

#include "core/StagesGenerator/StageError.h"

#include <pugixml.hpp>

#include <filesystem>

namespace quillrun {
namespace {

class TmxReader {
public:
    TmxReader(std::string_view xml, std::string_view file)
        : _xml(xml), _source{.name = std::filesystem::path(file).stem().string(), .file = std::string(file)} {
    }

    StageSource Read() {
        pugi::xml_document document;
        // pugixml parses a copy of the buffer, so `_xml` stays unchanged for Fail to count lines
        // in.
        if (const pugi::xml_parse_result result = document.load_buffer(_xml.data(), _xml.size()); !result) {
            Fail(result.offset, result.description());
        }
        pugi::xpath_node_set layers = document.select_nodes("//layer");
        if (layers.empty()) {
            Fail(0, "the map has no layer");
        }
        // An XPath result need not be in document order, and the order here decides each layer's
        // number.
        layers.sort();
        for (const pugi::xpath_node& layer : layers) {
            // The size must come first, as ReadTiles takes its width and height from the stage.
            ReadSize(layer.node());
            ReadProperties(layer.node().child("properties"));
            ReadTiles(layer.node().child("data"));
        }
        _source.stage.tiles = std::move(_tiles);
        return std::move(_source);
    }

private:
    void ReadSize(pugi::xml_node layer) {
        const int width = Byte(layer, "width");
        const int height = Byte(layer, "height");
        StageInfo& stage = _source.stage;
        // An empty `_tiles` marks the first layer, whose size all later layers must match.
        if (width == 0 || height == 0 ||
            (!_tiles.empty() && (width != stage.width || height != stage.height))) {
            Fail(layer.offset_debug(), fmt::format("wrong size, Width: {}, Height: {}", width, height));
        }
        stage.width = width;
        stage.height = height;
    }

    // A layer without properties gives a null node, over which the loop does nothing. If several
    // layers set the same property, the last one wins.
    void ReadProperties(pugi::xml_node properties) {
        for (const pugi::xml_node property : properties) {
            const std::string_view name = property.attribute("name").value();
            if (name == "lavaSpeed") {
                _source.stage.lavaSpeed = Byte(property, "value");
            } else if (name == "section") {
                _source.section = ParseSectionType(property.attribute("value").value());
                if (!_source.section) {
                    Fail(property.offset_debug(), "the value is not a section type");
                }
            }
        }
    }

    /// A map lists its top row first.
    void ReadTiles(pugi::xml_node data) {
        const auto width = static_cast<std::size_t>(_source.stage.width);
        const auto height = static_cast<std::size_t>(_source.stage.height);
        // Earlier layers fill the vector up to here, so this layer's cells are offsets from it.
        const std::size_t layerStart = _tiles.size();
        _tiles.resize(layerStart + width * height);
        std::size_t count = 0;
        for (const pugi::xml_node tile : data) {
            // A layer saved as CSV or Base64 holds a text node instead of elements.
            if (tile.type() != pugi::node_element) {
                Fail(data.offset_debug(), "save the map with the XML layer format");
            }
            // Must come before the write: one tile too many would make the unsigned row below wrap
            // around.
            if (count == width * height) {
                Fail(tile.offset_debug(), "the layer has more tiles than cells");
            }
            if (tile.attribute("gid")) {
                // In a layer 3 wide and 2 high, the fifth tile has count 4: row 2 - 1 - 1 = 0 and
                // column 1, so it lands in the bottom row.
                const std::size_t row = height - 1 - count / width;
                _tiles[layerStart + row * width + count % width] = LevelTileType{Byte(tile, "gid")};
            }
            // An element without a gid still takes up a cell, which keeps code 0.
            ++count;
        }
    }

    // A missing attribute reads as an empty text, so it fails like a bad number.
    std::uint8_t Byte(pugi::xml_node node, const char* attribute) const {
        const std::optional<std::uint8_t> value = ParseStageByte(node.attribute(attribute).value());
        if (!value) {
            Fail(node.offset_debug(), fmt::format("'{}' must be a number from 0 to 255", attribute));
        }
        return *value;
    }

    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view reason) const {
        const auto linesBefore = std::ranges::count(_xml.substr(0, static_cast<std::size_t>(offset)), '\n');
        throw StageError(_source.file, static_cast<int>(linesBefore) + 1, reason);
    }

    // Not owned: the caller's text must outlive the reader, which ParseStageInfo ensures by using
    // it within one expression.
    std::string_view _xml;
    StageSource _source;
    std::vector<LevelTileType> _tiles;
};

} // namespace

StageSource ParseStageInfo(std::string_view xml, std::string_view file) {
    return TmxReader(xml, file).Read();
}

} // namespace quillrun
