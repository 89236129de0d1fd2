#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class Image;
class TextLocalizable;

/// One floor of the lava tower. Once the lava has taken it, it turns black and shows a grave with the
/// number of those who fell there.
class CellEventLavaController final : public Component {
public:
    struct View {
        Ref<Image> platform;
        Ref<Node> grave;
        Ref<TextLocalizable> gravesCount;
    };

    explicit CellEventLavaController(View view) : _view(view) {}

    /// Where the avatars stand.
    Node& platform() const;
    float height() const { return node().height(); }
    void setGravesValue(int count);
    bool underLava() const;
    void setUnderLava(bool under);

private:
    View _view;
};

} // namespace quillrun
