#pragma once

namespace quillrun {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    InCirc,
    InOutCirc,
    InBack,
    OutBack
};

/// How far an eased move has come at share `t` of its time. Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace quillrun
