#pragma once

#include "engine/Core/Ref.h"
#include "engine/Device/GamesService.h"
#include "platform/Orvane/RequestQueue.h"

#include <filesystem>
#include <memory>
#include <set>

namespace quillrun {

class Node;
class Platform;
class PlayerRecords;
struct AlertOptions;
struct OrvaneStorage;

/// Orvane, the games service that ships inside the game. It keeps everything in one database in the platform
/// folder, which it opens on first use, and shows its menus as the device's alerts.
class OrvaneService final : public GamesService {
public:
    /// Signs in the given player or, for an empty id, the one last chosen on this device.
    OrvaneService(Platform& platform, std::string player);
    /// Finishes the requests that still wait, without answering them.
    ~OrvaneService() override;

    /// Answers the requests that are due.
    void BeginFrame(double seconds) { _requests.Advance(seconds); }
    void Inject(OrvaneCall call, OrvaneFault fault) { _requests.Inject(call, fault); }

    /// Signs in another player, as the menu does. An empty id makes a new one.
    void SwitchPlayer(const std::string& player);
    PlayerRecords& records();

    std::string version() const override;
    OrvaneResult<CurrentProfile> GetCurrentProfile() override;
    void RequestCurrentPlayer(Lifetime owner, Completion<std::string> completion) override;
    void GetPlayerBlobs(Lifetime owner, Completion<std::vector<std::string>> completion) override;
    void ReadPlayerBlob(const std::string& name, Lifetime owner,
                        Completion<ReadPlayerBlobResult> completion) override;
    void WritePlayerBlob(const std::string& name, const std::string& blob, Lifetime owner,
                         Completion<WritePlayerBlobResult> completion) override;
    void SubmitStatRecordNow(const StatRecord& record, Lifetime owner,
                             Completion<StatRecord> completion) override;
    void UnlockAchievement(const std::string& name, Lifetime owner,
                           Completion<Achievement> completion) override;
    void LogEvent(const InGameEvent& event) override;

    void ShowAchievementsPanel() override;
    void ShowOverlayButton(OverlayCorner corner) override;
    void HideOverlayButton() override;
    /// What a press on the overlay button does.
    void OpenOverlay();

private:
    /// Runs a piece of the service's work, and answers what stopped it.
    static std::optional<OrvaneError> Attempt(const std::function<void()>& work);
    /// Queues `work`, which is told whether anybody will hear its answer.
    template <class T>
    void Request(OrvaneCall call, Lifetime owner, Completion<T> completion,
                 std::function<T(bool heard)> work);

    OrvaneStorage& storage();
    const CurrentProfile& profile();
    void Open(const std::filesystem::path& file);
    void CheckAccess(const std::string& blobName);

    void ShowPlayers();
    void ShowMenu(AlertOptions menu, std::vector<std::function<void()>> actions);

    Platform& _platform;
    std::unique_ptr<OrvaneStorage> _storage;
    CurrentProfile _profile;
    /// Everybody who has signed in since the service started.
    std::set<std::string> _signedIn;
    RequestQueue _requests;
    /// Lives in the scene of the running engine.
    Ref<Node> _overlayButton;
    bool _menuOpen = false;
};

} // namespace quillrun
