#pragma once

#include "engine/Scene/Component.h"

namespace quillrun {

/// The base of every full screen, with the hooks that are called around a change of screen.
class GameScreen : public Component {
public:
    /// Whether the back button may leave this screen for the main menu.
    virtual bool canBeClosed() const { return true; }
    /// The names of advert placements; empty for none.
    virtual std::string interstitialBeforeShow() const { return {}; }
    virtual std::string interstitialAfterHide() const { return {}; }

    /// Right after the screen is built.
    virtual void Initialize() {}
    /// Once the screen is in view.
    virtual void ProcessScreenAfterShow(const std::string& openReason) { _openReason = openReason; }
    /// Just before the screen is destroyed.
    virtual void ProcessScreenBeforeClose() {}

protected:
    std::string _openReason;
};

} // namespace quillrun
