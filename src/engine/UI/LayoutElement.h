#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// Tells the layout group above how to treat this child. Without one, a child keeps its size.
class LayoutElement final : public Component {
public:
    /// An ignored child is neither placed nor counted, like a background or a badge.
    bool ignored() const { return _ignored; }
    void setIgnored(bool ignored);

    /// Above 0, the child's length along a row or column is this share of the room that the others leave.
    float flexibility() const { return _flexibility; }
    void setFlexibility(float weight);

    /// Whether the child is as high as its row, or as wide as its column.
    bool stretched() const { return _stretched; }
    void setStretched(bool stretched);

private:
    void MarkGroupDirty() const;

    bool _ignored = false;
    float _flexibility = 0;
    bool _stretched = false;
};

} // namespace quillrun
