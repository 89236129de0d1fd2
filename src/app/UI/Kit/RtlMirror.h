#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// Exchanges left and right in one aspect of its node while the language is read from the right. A template
/// is written for left-to-right, and the component undoes its work when the language changes back.
class RtlMirror final : public Component {
public:
    enum class Aspect {
        /// The order, alignment and padding of the node's layout group.
        Layout,
        /// The node's anchors, pivot and position.
        Placement,
        /// The edge from which the node's image fills.
        Fill,
        /// What the node shows, as for an arrow.
        Picture
    };

    explicit RtlMirror(Aspect aspect) : _aspect(aspect) {}

    /// Whether the present language is read from the right.
    static bool isRtl();

private:
    void WhenEnabled() override;
    void FollowLanguage();
    void Flip() const;

    Aspect _aspect;
    bool _mirrored = false;
};

} // namespace quillrun
