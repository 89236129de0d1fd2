#pragma once

#include "engine/Device/System.h"

#include <deque>

namespace quillrun {

class Gamepads;

/// The small services of a Linux desktop.
class DesktopSystem final : public System {
public:
    /// Links that wait for the game to take them. Only the latest are kept: the router acts on one link, and
    /// the one that the player followed last is the one they expect.
    static constexpr int MostWaitingLinks = 16;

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

    void AddLink(std::string link) {
        if (std::ssize(_links) == MostWaitingLinks)
            _links.pop_front();
        _links.push_back(std::move(link));
    }

private:
    Gamepads& _gamepads;
    std::string _launchLink;
    std::deque<std::string> _links;
};

} // namespace quillrun
