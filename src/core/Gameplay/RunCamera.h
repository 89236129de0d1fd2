#pragma once

#include "engine/Render/Camera.h"
#include "engine/Scene/Node.h"

namespace quillrun {

/// The ways in which a run moves the main camera. The moving ones take one physics step each.
class RunCamera {
public:
    /// Takes the main camera, which must exist, and puts it upright at the origin.
    void Attach();

    Camera& camera() const { return *_camera; }
    Vec2 position() const { return _camera->node().position(); }
    void setPosition(Vec2 position) { _camera->node().setPosition(position); }
    /// Where a place of the world is on the screen, from 0 to 1 on each axis.
    Vec2 ToViewport(Vec2 world) const;

    /// Glides towards a place.
    void Follow(Vec2 target);
    /// For endless runs: keeps to the column, and follows a height loosely after a landing and ever more
    /// tightly.
    void Climb(float targetY);
    /// Keeps to the column, and looks ahead of a hero who runs up a shaft; the lead goes once the running
    /// ends.
    void Lead(float heroY, bool running);
    /// Starts a slide to another column.
    void SlideTo(float columnX);
    float columnX() const { return _alignCameraXTarget; }

    /// The jolt of a landing.
    void ShakeGameWithDirection(Vec2 direction);

private:
    float NextX();

    Ref<Camera> _camera;
    float _alignCameraXTarget = 0;
    /// 0 unless a slide is under way.
    float _alignCameraXSpeed = 0;
    float _alignCameraOffsetY = 0;
    /// From 0 at a landing to 1 a second later.
    float _cameraLerpSpeed = 0;
};

} // namespace quillrun
