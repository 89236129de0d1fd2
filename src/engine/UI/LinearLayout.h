#pragma once

#include "engine/UI/LayoutGroup.h"

namespace quillrun {

/// Lines its node's children up in a row, from the left, or in a column, from the top.
class LinearLayout final : public LayoutGroup {
public:
    explicit LinearLayout(Axis direction, float spacing = 0) : _direction(direction), _spacing(spacing) {}

    Axis direction() const { return _direction; }
    float spacing() const { return _spacing; }
    void setSpacing(float spacing) { Change(_spacing, spacing); }

    float PreferredSize(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    /// The gaps and the children that are not flexible.
    float FixedLength(const std::vector<Item>& items) const;
    void ArrangeAlong();
    void ArrangeAcross();

    Axis _direction;
    float _spacing;
};

} // namespace quillrun
