#pragma once

#include "app/IAppShell.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace quillrun {

/// Stands where the screens would, and writes down what the model asks of them.
class RecordedShell final : public IAppShell {
public:
    /// The calls since it was last asked, such as "state Logo".
    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

    void ChangeGameState(GameState state) override { _calls.push_back("state " + ToString(state)); }
    void ShowLoadingOverlay(bool show) override { _calls.push_back(fmt::format("loading {}", show)); }
    void DisableTouchesFor(float seconds) override {
        _calls.push_back(fmt::format("no touches {}", seconds));
    }
    void ShowRewardPopup(const std::string& reason, RewardType type, int value, bool) override {
        _calls.push_back(fmt::format("reward {} {} {}", reason, ToString(type), value));
    }
    void OpenBoosterPack(const std::string& reason) override { _calls.push_back("pack " + reason); }
    void OpenChest(const std::string& reason, const std::string& screen, int count) override {
        _calls.push_back(fmt::format("chest {} {} {}", reason, screen, count));
    }
    void OpenEpicChest(const std::string& reason, const std::string& screen, const MaskData*) override {
        _calls.push_back(fmt::format("epic chest {} {}", reason, screen));
    }
    bool offerPopupShowing() const override { return false; }

private:
    std::vector<std::string> _calls;
};

} // namespace quillrun
