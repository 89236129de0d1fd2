#pragma once

#include "engine/Render/Material.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class DrawList;

/// Something that is drawn in its node's rectangle, on the canvas above it.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void setAlpha(float alpha) { _color.a = alpha; }

    const Material& material() const { return _material; }
    void setMaterial(Material material) { _material = std::move(material); }

    /// Whether the rectangle takes touches, whatever its alpha. Decorations do not.
    bool hitTarget() const { return _hitTarget; }
    void setHitTarget(bool hitTarget) { _hitTarget = hitTarget; }

    /// The size that a size fitter gives the node. The height is asked for once the width is settled.
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }

    /// Adds the picture to a list whose view is the canvas. `tint` is the colour, faded by the groups above.
    virtual void Draw(DrawList& list, Color tint) const = 0;

protected:
    /// To be called when the preferred size has changed.
    void MarkLayoutDirty() const;

private:
    Color _color;
    Material _material;
    bool _hitTarget = false;
};

} // namespace quillrun
