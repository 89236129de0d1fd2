#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// Confines a subtree to its node's rectangle: what lies outside is neither drawn nor touched. Beside a
/// partly filled image, only the filled part is drawn.
class RectClip final : public Component {
public:
    /// Under a clip, a node whose rectangle lies further out than this is passed over with all its children,
    /// which keeps long lists cheap. A node without an area never is.
    static constexpr float CullMargin = 48;
};

} // namespace quillrun
