#pragma once

#include <string_view>

namespace quillrun {

/// What the shell asks of the screen that hosts a run.
class IRunHud {
public:
    virtual ~IRunHud() = default;

    virtual void ShowPopupPause(std::string_view reason) = 0;
    virtual void BtnPausePressed() = 0;
};

} // namespace quillrun
