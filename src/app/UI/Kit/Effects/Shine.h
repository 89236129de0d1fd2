#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// Sends a streak of light, a child, across its node every few seconds.
class Shine final : public Component {
public:
    explicit Shine(Node& streak) : _streak(streak) {}

private:
    void WhenCreated() override { _streak->SetActive(false); }
    void EveryFrame() override;

    Ref<Node> _streak;
    float _age = 0;
};

} // namespace quillrun
