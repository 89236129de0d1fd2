#pragma once

#include "engine/Device/Alerts.h"

namespace quillrun {

class DesktopInput;
class DesktopWindow;

/// Reports every dialog as one that could not be shown.
class DesktopAlerts final : public Alerts {
public:
    DesktopAlerts(DesktopWindow&, DesktopInput&) {}

    void Show(AlertOptions, Completion completion) override { _open.push_back(std::move(completion)); }
    void DeliverAnswer() {
        for (const Completion& completion : std::exchange(_open, {})) {
            if (completion)
                completion(NoButton);
        }
    }

private:
    std::vector<Completion> _open;
};

} // namespace quillrun
