/*
 * Works out how many columns and rows the children take, then places them one axis at a time. Both
 * axes depend on the horizontal room, which decides the columns when none are set.
 */
#include "engine/UI/GridLayout.h"

namespace quillrun {

float GridLayout::PreferredSize(Axis axis) {
    return Extent(axis, Shape(CollectItems().size())) + Along(axis, padding().total());
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Item>& items = CollectItems();
    const Vec2i shape = Shape(items.size());
    const float first = AlignedStart(axis, Extent(axis, shape));
    int index = 0;
    for (const Item& item : items) {
        const int column = index % shape.x;
        const int row = index++ / shape.x;
        const Vec2i cell{_startCorner.x == 0 ? column : shape.x - 1 - column,
                         _startCorner.y == 1 ? row : shape.y - 1 - row};
        Place(*item.node, axis, first + Along(axis, cell.ToVec2() * (_cellSize + _spacing)),
              Along(axis, _cellSize));
    }
}

Vec2i GridLayout::Shape(std::size_t count) const {
    const int cells = static_cast<int>(count);
    const float pitch = std::max(_cellSize.x + _spacing.x, 1.0f);
    // The last cell needs no gap after it, hence the added spacing: room 100, cells of 30 and gaps
    // of 5 give 105 / 35 = 3 columns.
    const int fitting = FloorToInt((Room(Axis::Horizontal) + _spacing.x) / pitch);
    const int columns = std::max(_columns > 0 ? _columns : fitting, 1);
    // Rows are rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    return {std::min(columns, cells), (cells + columns - 1) / columns};
}

float GridLayout::Extent(Axis axis, Vec2i shape) const {
    return shape.y == 0 ? 0 : Along(axis, shape.ToVec2() * (_cellSize + _spacing) - _spacing);
}

} // namespace quillrun
