#pragma once

#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"

namespace quillrun {

/// Tints the images on its node and on the active nodes below it with one colour. Those that a template adds
/// after it take the colour before the first frame.
class ImagesContainer : public Component {
public:
    Node& rectTransform() const { return node(); }

    Color color() const { return _color; }
    void setColor(Color color) { UpdateColor(color); }

protected:
    void WhenStarted() override { UpdateColor(_color); }

private:
    void UpdateColor(Color newColor);

    Color _color;
};

} // namespace quillrun
