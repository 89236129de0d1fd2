#pragma once

#include "engine/Scene/Component.h"

#include <cmath>
#include <numbers>

namespace quillrun {

/// Lets its node drift up and down around an anchored height of 0, a whole unit at a time.
class Floating final : public Component {
private:
    static constexpr float Reach = 2;
    static constexpr float PeriodSeconds = 2.4f;

    void EveryFrame() override {
        _phase = std::fmod(_phase + Time::delta() / PeriodSeconds, 1.0f);
        node().setAnchoredY(std::round(Reach * std::sin(2 * std::numbers::pi_v<float> * _phase)));
    }

    float _phase = 0;
};

} // namespace quillrun
