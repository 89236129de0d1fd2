#pragma once

#include "app/IAppShell.h"
#include "engine/Scene/Component.h"

namespace quillrun {

/// Sits beside the GameStateController and passes on to it what the model asks of the screens.
class AppShellAdapter final : public Component, public IAppShell {
public:
    void ChangeGameState(GameState state) override;
    void ShowLoadingOverlay(bool show) override;
    void DisableTouchesFor(float seconds) override;
    void ShowRewardPopup(const std::string& reason, RewardType type, int value,
                         bool animateResourcesBar) override;
    void OpenBoosterPack(const std::string& reason) override;
    void OpenChest(const std::string& reason, const std::string& screen, int count) override;
    void OpenEpicChest(const std::string& reason, const std::string& screen, const MaskData* mask) override;
    bool offerPopupShowing() const override;

private:
    void WhenCreated() override { Attach(*this, *this); }
};

} // namespace quillrun
