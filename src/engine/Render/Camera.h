#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// An orthographic view of the world, centred on its node and rolled by the node's rotation.
class Camera final : public Component {
public:
    explicit Camera(float orthographicSize = 1) : _orthographicSize(orthographicSize) {}

    /// The camera that the screen shows: of those that are live, the one enabled first. Null when there is
    /// none.
    static Ref<Camera> main();

    /// Half the height of the view, in world units.
    float orthographicSize() const { return _orthographicSize; }
    void setOrthographicSize(float size) { _orthographicSize = size; }
    Color backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(Color color) { _backgroundColor = color; }

    /// The screen's width over its height.
    float aspect() const;
    /// Screen places are pixels, y up.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    /// Takes the world, in art pixels, to a picture of this size. It moves by whole pixels of the picture, so
    /// that nothing shimmers while the camera glides.
    Affine ViewOn(Vec2i pictureSize) const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    float _orthographicSize;
    Color _backgroundColor = Color::Black();
};

} // namespace quillrun
