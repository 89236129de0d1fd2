#pragma once

#include "engine/Core/Lifetime.h"
#include "engine/Core/Signal.h"
#include "engine/Device/GamesServiceTypes.h"
#include "engine/Device/InGameEvent.h"

#include <functional>
#include <vector>

namespace quillrun {

/// The games service: who is playing, their save in the cloud, their scores and their achievements.
///
/// A request is answered at the start of a later frame, or never. It names an owner, and once the owner is
/// gone the completion is dropped; what the request changes is changed all the same.
class GamesService {
public:
    template <class T>
    using Completion = std::function<void(const OrvaneResult<T>&)>;

    virtual ~GamesService() = default;

    virtual std::string version() const = 0;

    virtual OrvaneResult<CurrentProfile> GetCurrentProfile() = 0;
    /// Answers the id of the player who is signed in.
    virtual void RequestCurrentPlayer(Lifetime owner, Completion<std::string> completion) = 0;

    /// Answers the names of the current player's blobs. A player has at most one, named by the player's id.
    virtual void GetPlayerBlobs(Lifetime owner, Completion<std::vector<std::string>> completion) = 0;
    virtual void ReadPlayerBlob(const std::string& name, Lifetime owner,
                                Completion<ReadPlayerBlobResult> completion) = 0;
    /// The blob is safe on this device when the call returns, even if it never reaches the cloud. The write
    /// that follows a delivered conflict settles it, so a caller who stops listening must end the owner.
    /// The blob of a player who was switched away from can still be written.
    virtual void WritePlayerBlob(const std::string& name, const std::string& blob, Lifetime owner,
                                 Completion<WritePlayerBlobResult> completion) = 0;

    /// Answers the value that the service keeps, which is the player's best.
    virtual void SubmitStatRecordNow(const StatRecord& record, Lifetime owner,
                                     Completion<StatRecord> completion) = 0;

    /// The panel shows a name as words: "collect_1000_dots" reads "Collect 1000 dots".
    virtual void UnlockAchievement(const std::string& name, Lifetime owner,
                                   Completion<Achievement> completion) = 0;
    virtual void ShowAchievementsPanel() = 0;

    virtual void LogEvent(const InGameEvent& event) = 0;

    /// The button lies over the game, in the 20 by 20 units of a corner. It opens the service's own menu,
    /// where the player can switch profiles.
    virtual void ShowOverlayButton(OverlayCorner corner) = 0;
    virtual void HideOverlayButton() = 0;

    Signal<> overlayShown;
    Signal<> overlayHidden;
    Signal<CurrentProfile> profileUpdated;
    /// The previous player's id and the new one's, which differ.
    Signal<std::string, std::string> playerSwitched;
};

} // namespace quillrun
