#pragma once

#include "engine/Device/Alerts.h"

#include <deque>

namespace quillrun {

/// Keeps a list of the dialogs asked for, and answers them when told to.
class RecordedAlerts final : public Alerts {
public:
    void Show(AlertOptions options, Completion completion) override;

    /// Every dialog so far, oldest first.
    const std::vector<AlertOptions>& shown() const { return _shown; }
    bool anyOpen() const { return !_open.empty(); }
    /// Presses a button of the oldest open dialog; the game hears of it in the next frame.
    void Press(int index);
    void DeliverAnswers();

private:
    std::vector<AlertOptions> _shown;
    std::deque<Completion> _open;
    std::vector<std::pair<Completion, int>> _answers;
};

} // namespace quillrun
