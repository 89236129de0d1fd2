#pragma once

#include "app/Data/GameState.h"
#include "app/Data/RewardType.h"
#include "engine/Core/Lifetime.h"

#include <string>

namespace quillrun {

struct MaskData;

/// All that the model asks of the screens. The model also runs without any.
class IAppShell {
public:
    virtual ~IAppShell() = default;

    /// Makes `shell` the one that the model calls, for as long as `owner` lives.
    static void Attach(Lifetime owner, IAppShell& shell);
    /// Null while there is none.
    static IAppShell* current();

    /// At once, with no animation.
    virtual void ChangeGameState(GameState state) = 0;
    virtual void ShowLoadingOverlay(bool show) = 0;
    virtual void DisableTouchesFor(float seconds) = 0;

    virtual void ShowRewardPopup(const std::string& reason, RewardType type, int value,
                                 bool animateResourcesBar) = 0;
    virtual void OpenBoosterPack(const std::string& reason) = 0;
    virtual void OpenChest(const std::string& reason, const std::string& screen, int count) = 0;
    /// `mask` may be null.
    virtual void OpenEpicChest(const std::string& reason, const std::string& screen,
                               const MaskData* mask) = 0;

    virtual bool offerPopupShowing() const = 0;
};

} // namespace quillrun
