#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// A streak that falls, stretches, shrinks again and removes itself.
class UISpeedEffect final : public Component {
    void WhenStarted() override;
};

} // namespace quillrun
