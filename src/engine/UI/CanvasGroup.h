#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// Fades a subtree as one, or makes it deaf to touches. The alphas of nested groups multiply.
class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(alpha) {}

    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = alpha; }

    /// While off, touches pass through the whole subtree.
    bool takesTouches() const { return _takesTouches; }
    void setTakesTouches(bool takes) { _takesTouches = takes; }

private:
    float _alpha;
    bool _takesTouches = true;
};

} // namespace quillrun
