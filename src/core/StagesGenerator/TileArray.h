#pragma once

#include "core/StagesGenerator/LevelTileType.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace quillrun {

/// Tile codes that never change. Copies share one array, so handing out a grid costs nothing.
class TileArray {
public:
    using value_type = LevelTileType;
    using const_iterator = std::span<const LevelTileType>::iterator;

    TileArray() = default;
    TileArray(std::vector<LevelTileType> codes)
        : _codes(std::make_shared<const std::vector<LevelTileType>>(std::move(codes))) {}

    int size() const { return static_cast<int>(view().size()); }
    const_iterator begin() const { return view().begin(); }
    const_iterator end() const { return view().end(); }
    LevelTileType operator[](int index) const { return view()[static_cast<std::size_t>(index)]; }

    /// A copy that may be edited.
    std::vector<LevelTileType> ToVector() const { return {begin(), end()}; }

    bool operator==(const TileArray& other) const { return std::ranges::equal(view(), other.view()); }

private:
    std::span<const LevelTileType> view() const {
        return _codes ? std::span(*_codes) : std::span<const LevelTileType>();
    }

    std::shared_ptr<const std::vector<LevelTileType>> _codes;
};

} // namespace quillrun
