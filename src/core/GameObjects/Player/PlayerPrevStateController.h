#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

class TimerWallController;

/// Marks the hero's last safe stop. Its node is active only while a shielded hero bounces back to it.
class PlayerPrevStateController final : public Component {
public:
    Ref<TimerWallController> onTimerWall;
};

} // namespace quillrun
