#pragma once

#include "engine/Device/Platform.h"
#include "platform/Folders.h"
#include "platform/Headless/HeadlessDisplay.h"
#include "platform/Headless/HeadlessSystem.h"
#include "platform/Headless/RecordedAlerts.h"
#include "platform/Headless/RecordedAudio.h"
#include "platform/Headless/RecordedNotifications.h"
#include "platform/Headless/ScriptedInput.h"
#include "platform/Headless/VirtualClock.h"
#include "platform/Orvane/OrvaneService.h"

namespace quillrun {

struct HeadlessOptions {
    /// A folder left empty is a fresh temporary one that goes with the platform.
    std::filesystem::path dataFolder;
    std::filesystem::path platformFolder;
    std::filesystem::path resourceFolder = InstalledResourceFolder();
    /// Wednesday 2025-06-11, 12:00 UTC.
    double utcNow = 1'749'643'200;
    /// None: follow the process's time zone.
    std::optional<int> utcOffset = 0;
    Vec2i screenSize{486, 864};
    std::string language = "English";
    std::string launchLink;
    /// The player to sign in; empty for the one last chosen on this device.
    std::string playerId;
};

/// A device with no window, sound card or network, for tests and the driver. Its clock moves with the frames.
/// Each service is handed out as its concrete class, through which a test scripts and inspects it.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});

    void BeginFrame(double seconds) override;

    VirtualClock& clock() override { return _clock; }
    HeadlessDisplay& display() override { return _display; }
    ScriptedInput& input() override { return _input; }
    RecordedAudio& audio() override { return _audio; }
    RecordedAlerts& alerts() override { return _alerts; }
    HeadlessSystem& system() override { return _system; }
    OrvaneService& gamesService() override { return _gamesService; }
    RecordedNotifications& notifications() override { return _notifications; }
    std::shared_ptr<Network> network() override { return _network; }
    void setNetwork(std::shared_ptr<Network> network) { _network = std::move(network); }

    const std::filesystem::path& dataFolder() const override { return _dataFolder; }
    const std::filesystem::path& platformFolder() const override { return _platformFolder; }
    const std::filesystem::path& resourceFolder() const override { return _resourceFolder; }

private:
    TemporaryFolder _scratch;
    std::filesystem::path _dataFolder;
    std::filesystem::path _platformFolder;
    std::filesystem::path _resourceFolder;
    VirtualClock _clock;
    HeadlessDisplay _display;
    ScriptedInput _input;
    RecordedAudio _audio;
    RecordedAlerts _alerts;
    std::shared_ptr<Network> _network;
    HeadlessSystem _system;
    OrvaneService _gamesService;
    RecordedNotifications _notifications;
};

} // namespace quillrun
