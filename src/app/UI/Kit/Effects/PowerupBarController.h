#pragma once

#include "engine/UI/Image.h"

namespace quillrun {

/// The time left of an active powerup in a run: its icon on the leading side of a slim bar.
class PowerupBarController final : public Component {
public:
    PowerupBarController(Image& icon, Image& progress) : _imgIcon(icon), _imgProgress(progress) {}

    Image& imgIcon() const { return *_imgIcon; }
    Image& imgProgress() const { return *_imgProgress; }

private:
    Ref<Image> _imgIcon;
    Ref<Image> _imgProgress;
};

PowerupBarController& PowerupBarTemplate(Node& root);

} // namespace quillrun
