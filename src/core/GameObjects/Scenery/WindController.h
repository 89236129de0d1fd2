#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// Lets go streaks of wind around its node, for as long as that is active.
class WindController final : public Component {
public:
    static WindController& Template(Node& root);

    /// Shows the wind over a width, in world units. It blows up for +1 and down for -1.
    void Show(Vec2 position, int directionY, float width);
    void Hide();
    void DoUpdate(float dt);

private:
    static constexpr float SecondsPerStreak = 1.0f / 20;

    int _directionY = 1;
    float _width = 1;
    float _timeout = SecondsPerStreak;
};

} // namespace quillrun
