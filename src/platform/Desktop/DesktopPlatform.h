#pragma once

#include "engine/Device/Platform.h"
#include "platform/Desktop/DesktopAlerts.h"
#include "platform/Desktop/DesktopAudio.h"
#include "platform/Desktop/DesktopClock.h"
#include "platform/Desktop/DesktopInput.h"
#include "platform/Desktop/DesktopNotifications.h"
#include "platform/Desktop/DesktopSystem.h"
#include "platform/Desktop/DesktopWindow.h"
#include "platform/Orvane/OrvaneService.h"
#include "platform/PosixNetwork.h"

namespace quillrun {

class InstanceLock;

struct DesktopOptions {
    /// Both exist.
    std::filesystem::path dataFolder;
    std::filesystem::path platformFolder;
    /// The player to sign in to the games service; empty for the one who played last.
    std::string playerId;
    std::string launchLink;
};

/// A Linux desktop: one window, and whatever input and sound devices there are.
class DesktopPlatform final : public Platform {
public:
    /// Opens the window, and throws std::runtime_error when it cannot. `lock` holds the data folder.
    DesktopPlatform(DesktopOptions options, InstanceLock& lock);

    void BeginFrame(double seconds) override;
    /// Takes in what the window system and later launches have sent. Call it before each frame, and a few
    /// times a second while there are no frames.
    void Pump();

    bool focused() const { return _focused; }
    /// Set by the window's close button, SIGINT and SIGTERM.
    bool quitRequested() const { return _quitRequested; }

    Clock& clock() override { return _clock; }
    DesktopWindow& display() override { return _window; }
    DesktopInput& input() override { return _input; }
    AudioDevice& audio() override { return _audio; }
    Alerts& alerts() override { return _alerts; }
    System& system() override { return _system; }
    std::shared_ptr<Network> network() override { return std::make_shared<PosixNetwork>(); }
    GamesService& gamesService() override { return _gamesService; }
    LocalNotifications& notifications() override { return _notifications; }

    const std::filesystem::path& dataFolder() const override { return _options.dataFolder; }
    const std::filesystem::path& platformFolder() const override { return _options.platformFolder; }
    const std::filesystem::path& resourceFolder() const override { return _resourceFolder; }

private:
    void OnWindowEvent(int kind);

    DesktopOptions _options;
    std::filesystem::path _resourceFolder;
    InstanceLock& _lock;
    bool _focused = true;
    bool _quitRequested = false;
    DesktopClock _clock;
    DesktopWindow _window;
    DesktopInput _input;
    DesktopAudio _audio;
    DesktopAlerts _alerts;
    DesktopSystem _system;
    OrvaneService _gamesService;
    DesktopNotifications _notifications;
};

} // namespace quillrun
