#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/Alignment.h"

namespace quillrun {

/// The base of the components that size their node or place its children. All widths are settled before any
/// height, since a wrapped text's height follows from its width.
class LayoutController : public Component {
public:
    /// Children first: sets the node's own size from what is in it.
    virtual void Resize(Axis /*axis*/) {}
    /// Parents first: places the node's children.
    virtual void Arrange(Axis /*axis*/) {}

    void MarkDirty();

protected:
    void WhenEnabled() override { MarkDirty(); }

private:
    friend class Layouts;

    void NoticeResized() override { MarkDirty(); }
    void NoticeChildrenChanged() override { MarkDirty(); }

    bool _dirty = false;
};

} // namespace quillrun
