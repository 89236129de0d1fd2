#pragma once

#include "engine/Device/System.h"

#include <deque>
#include <vector>

namespace quillrun {

/// An operating system that does nothing but remember what it was asked, and answers what it was told to.
class HeadlessSystem final : public System {
public:
    struct Vibration {
        float amplitude = 0;
        float frequency = 0;
        float seconds = 0;

        bool operator==(const Vibration&) const = default;
    };

    HeadlessSystem(std::string language, std::string launchLink)
        : _language(std::move(language)), _launchLink(std::move(launchLink)) {}

    void OpenUrl(const std::string& address) override { _openedUrls.push_back(address); }
    bool networkReachable() const override { return _networkReachable; }
    std::string language() const override { return _language; }
    std::string launchLink() const override { return _launchLink; }
    std::optional<std::string> TakeLink() override {
        if (_links.empty())
            return std::nullopt;
        std::string link = std::move(_links.front());
        _links.pop_front();
        return link;
    }
    void Rumble(float amplitude, float frequency, float seconds) override {
        if (_keepsHistory)
            _vibrations.push_back({amplitude, frequency, seconds});
    }

    void setNetworkReachable(bool reachable) { _networkReachable = reachable; }
    void setLanguage(std::string language) { _language = std::move(language); }
    void setLaunchLink(std::string link) { _launchLink = std::move(link); }
    /// As if the player had followed a link to the running game.
    void SendLink(std::string link) { _links.push_back(std::move(link)); }
    /// Whether vibrations are kept for `vibrations`. A long run turns it off, so that the list does not grow
    /// with the hours.
    void setKeepsHistory(bool keeps) {
        _keepsHistory = keeps;
        _vibrations = {};
    }

    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    const std::vector<Vibration>& vibrations() const { return _vibrations; }

private:
    std::string _language;
    std::string _launchLink;
    bool _networkReachable = true;
    std::deque<std::string> _links;
    std::vector<std::string> _openedUrls;
    std::vector<Vibration> _vibrations;
    bool _keepsHistory = true;
};

} // namespace quillrun
