#pragma once

#include "app/UI/Kit/Widget.h"
#include "app/UI/Shell/TouchLock.h"

namespace quillrun {

class Label;
class ProgressBar;

/// The player's level, which multiplies the score, and the bar toward the next. Its screen draws it.
class BlockLevelController final : public Component {
public:
    BlockLevelController(Ref<Label> lblLevelValue, Ref<ProgressBar> bar)
        : _lblLevelValue(lblLevelValue), _bar(bar) {}

    /// `withPrevLevel` shows how things stood before the last run.
    void UpdateLevelProgress(bool withPrevLevel) const;
    /// Counts the last run's score into the bar, stopping for a popup at each new level. With nothing to
    /// count it calls back at once.
    void AnimateNewScore(Action callback);

private:
    Routine CountScore(Action callback);
    void ShowLevel(int level) const;

    Ref<Label> _lblLevelValue;
    Ref<ProgressBar> _bar;
};

Widget<BlockLevelController> AddLevelBlock(Node& parent);

} // namespace quillrun
