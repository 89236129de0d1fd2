#pragma once

#include "engine/UI/LayoutGroup.h"

namespace quillrun {

/// Gives its node's children one size and places them in rows.
class GridLayout final : public LayoutGroup {
public:
    /// With 0 columns, a row holds as many as fit.
    GridLayout(Vec2 cellSize, Vec2 spacing, int columns = 0)
        : _cellSize(cellSize), _spacing(spacing), _columns(columns) {}

    Vec2 cellSize() const { return _cellSize; }
    void setCellSize(Vec2 size) { Change(_cellSize, size); }
    Vec2 spacing() const { return _spacing; }
    void setSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    int columns() const { return _columns; }
    void setColumns(int columns) { Change(_columns, columns); }
    /// The first child's corner; see At.
    Vec2 startCorner() const { return _startCorner; }
    void setStartCorner(Vec2 corner) { Change(_startCorner, corner); }

    float PreferredSize(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    /// The columns and rows that this many children take.
    Vec2i Shape(std::size_t count) const;
    float Extent(Axis axis, Vec2i shape) const;

    Vec2 _cellSize;
    Vec2 _spacing;
    int _columns;
    Vec2 _startCorner = At::TopLeft;
};

} // namespace quillrun
