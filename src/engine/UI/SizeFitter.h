#pragma once

#include "engine/UI/LayoutController.h"

namespace quillrun {

/// Which of a node's sides follow its content.
enum class Fit { Width, Height, Both };

/// Sizes its node to what the layout group or the graphic on it prefers. While disabled it leaves the size
/// alone, so that a tween can have it.
class SizeFitter final : public LayoutController {
public:
    explicit SizeFitter(Fit sides) : _width(sides != Fit::Height), _height(sides != Fit::Width) {}

    void SetFits(Axis axis, bool fits);
    void Resize(Axis axis) override;

private:
    bool _width;
    bool _height;
};

} // namespace quillrun
