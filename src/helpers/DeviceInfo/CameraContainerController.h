#pragma once

#include "engine/Scene/Component.h"
#include "helpers/DeviceInfo/ScreenState.h"

namespace quillrun {

class Camera;

/// Sits on the node that holds the gameplay camera. It sizes the camera to the screen, and moves the node so
/// that the play field is centred in the safe area.
class CameraContainerController final : public Component {
public:
    explicit CameraContainerController(Camera& camera);

private:
    void WhenStarted() override { UpdateContentLayout(); }
    void EveryStep() override;

    void UpdateContentLayout();
    void SizeCamera();

    Ref<Camera> _camera;
    ScreenState _applied;
};

} // namespace quillrun
