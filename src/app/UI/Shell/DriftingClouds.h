#pragma once

#include "engine/Render/Sprite.h"
#include "engine/Scene/Component.h"

namespace quillrun {

/// Lets clouds drift to the right through its node, each at its own height and pace. One that has left is
/// followed by another.
class DriftingClouds final : public Component {
public:
    /// Each cloud is one of these pictures, which are at most 120 wide.
    explicit DriftingClouds(std::vector<Sprite> pictures) : _pictures(std::move(pictures)) {}

private:
    struct Cloud {
        Ref<Node> node;
        /// Units a second.
        float speed = 0;
    };

    void WhenStarted() override;
    void EveryFrame() override;

    /// How far from the middle a cloud is out of sight.
    float offset() const;
    Cloud CreateCloud(Vec2 position);

    std::vector<Sprite> _pictures;
    std::vector<Cloud> _clouds;
};

} // namespace quillrun
