#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class Image;

/// Lets a button's focus marker pulse while the player uses keys or a gamepad, and keeps it clear otherwise.
class FocusMark final : public Component {
public:
    explicit FocusMark(Image& marker);

private:
    void EveryFrame() override;

    Ref<Image> _marker;
};

} // namespace quillrun
