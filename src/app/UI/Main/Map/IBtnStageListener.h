#pragma once

namespace quillrun {

/// Hears the press of a stage's button.
class IBtnStageListener {
public:
    virtual void BtnPlayLevelPressed(int stageIndex) = 0;

protected:
    ~IBtnStageListener() = default;
};

} // namespace quillrun
