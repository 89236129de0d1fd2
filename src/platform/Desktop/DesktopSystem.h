#pragma once

#include "engine/Device/System.h"

#include <deque>

namespace quillrun {

class Gamepads;

/// The small services of a Linux desktop.
class DesktopSystem final : public System {
public:
    DesktopSystem(Gamepads& gamepads, std::string launchLink)
        : _gamepads(gamepads), _launchLink(std::move(launchLink)) {}

    /// Opens only web and mail addresses: one can come from a link that a stranger wrote, and the desktop's
    /// opener would as readily run a local file.
    void OpenUrl(const std::string& address) override;
    /// Whether any interface but the loopback is up and has an address.
    bool networkReachable() const override;
    std::string language() const override;
    std::string launchLink() const override { return _launchLink; }
    std::optional<std::string> TakeLink() override;
    void Rumble(float amplitude, float frequency, float seconds) override;

    void AddLink(std::string link) { _links.push_back(std::move(link)); }

private:
    Gamepads& _gamepads;
    std::string _launchLink;
    std::deque<std::string> _links;
};

} // namespace quillrun
