#pragma once

#include <filesystem>
#include <memory>

namespace quillrun {

class Alerts;
class AudioDevice;
class Clock;
class Display;
class GamesService;
class InputSource;
class Network;
class LocalNotifications;
class System;

/// Everything the game needs from the device it runs on. The game sees only this interface; the program that
/// starts it chooses what stands behind it. A platform outlives the engines that run on it.
class Platform {
public:
    Platform() = default;
    virtual ~Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Called by the engine before each frame, with the frame's unscaled length. Services deliver their
    /// completions from here, so they always arrive on the main thread and never inside the call that asked.
    virtual void BeginFrame(double seconds) = 0;

    virtual Clock& clock() = 0;
    virtual Display& display() = 0;
    virtual InputSource& input() = 0;
    virtual AudioDevice& audio() = 0;
    virtual Alerts& alerts() = 0;
    virtual System& system() = 0;
    /// Null on a device without one. Shared, because a background task may outlive the platform.
    virtual std::shared_ptr<Network> network() = 0;
    virtual GamesService& gamesService() = 0;
    virtual LocalNotifications& notifications() = 0;

    /// Where this device keeps the game's own files. It exists.
    virtual const std::filesystem::path& dataFolder() const = 0;
    /// Where the games service keeps its data. Devices that share this folder share one cloud.
    virtual const std::filesystem::path& platformFolder() const = 0;
    /// Where the baked resources are.
    virtual const std::filesystem::path& resourceFolder() const = 0;
};

} // namespace quillrun
