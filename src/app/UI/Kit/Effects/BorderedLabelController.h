#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// An outlined text, such as "+1 ^", that floats up from a point and removes itself.
class BorderedLabelController final : public Component {
public:
    static void ShowWithValue(std::string_view value, Node& parent, Vec2 worldPosition);
};

} // namespace quillrun
