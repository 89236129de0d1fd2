#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// One round of a shine: a rest, the sweep, and a further rest after the streak has gone.
struct ShineRhythm {
    float before = 2;
    float sweep = 0.5f;
    float after = 0;
};

/// Sends a streak of light, a child, across its node every few seconds.
class Shine final : public Component {
public:
    explicit Shine(Node& streak, ShineRhythm rhythm = {}) : _streak(streak), _rhythm(rhythm) {}

    /// Starts the round again from its first rest, the streak out of sight.
    void Restart();

private:
    void WhenCreated() override { _streak->SetActive(false); }
    void EveryFrame() override;

    Ref<Node> _streak;
    ShineRhythm _rhythm;
    float _age = 0;
};

} // namespace quillrun
