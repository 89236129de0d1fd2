#pragma once

#include "app/Saves/SaveData.h"
#include "helpers/Singleton/QvSingleton.h"

#include <optional>

namespace quillrun {

/// Owns the one live save. It keeps it in the preferences and mirrors it in the player's cloud blob, and when
/// the two have gone separate ways it lets the player choose.
///
/// A cloud read or a choice may replace the records at any moment, so nobody keeps a reference into them.
class SavesManager : public QvSingleton<SavesManager> {
public:
    /// The key of the save while no player is known. A player's key adds "." and the id.
    static constexpr std::string_view LocalSavesKey = "zemra.saves";
    /// A text that does not parse is kept under this, followed by its own key or, for the two copies of a
    /// blob, by "local." or "remote." and the player's id.
    static constexpr std::string_view UnreadablePrefix = "unreadable.";
    /// Marks, under this followed by the save's key, a save whose last upload has not been accepted yet: it
    /// failed, or its answer never came. Until one is, the cloud may lack what was played here, so the next
    /// cloud read first sends the save, and nothing of the cloud's replaces it unasked.
    static constexpr std::string_view UnsyncedPrefix = "unsynced.";
    /// Seconds of game time after which an upload that failed is tried again.
    static constexpr float RetrySeconds = 20;

    /// The progress here and in the cloud differ. One of the SolveConflict operations must follow.
    static inline const ClassSignal<> OnSavesConflictDetected;

    /// The live records. Until Initialize they are blank and are never stored.
    static quillrun::SaveData& saveData() { return Instance()._saveData; }
    static GameProgressData& gameProgress() { return saveData().gameProgress; }
    static GameplayData& gameplayData() { return saveData().gameplayData; }
    static AnalyticsData& analyticsData() { return saveData().analyticsData; }

    void Initialize();
    bool initialized() const { return _initialized; }
    bool isFirstLaunch() const { return _isFirstLaunch; }
    /// Stamps the save with the running version, and answers whether it had none.
    bool ProcessAppUpdate();

    /// The player whose key and blob are used. Follow a change with UpdateRemoteSaves, which loads their
    /// save.
    const std::optional<std::string>& playerId() const { return _playerId; }
    void setPlayerId(std::optional<std::string> playerId);

    /// Stores the save and, unless a conflict is open, uploads it. Without `force`, only when it has changed.
    void SaveData(bool force = false);
    /// Stores the save and uploads nothing.
    void WriteLocalSaves();
    /// Both start a new game; the second also in the cloud.
    void ResetLocalSaves();
    void ResetAllSaves();

    /// Loads the player's save and starts to read the cloud's, which replaces it. At most once in 30 seconds.
    void UpdateRemoteSaves();
    /// Forgets the cloud's copy. Nothing is uploaded until it has been read again, which may be done at once.
    void ResetRemoteSaves();
    bool isRemoteSavesExists() const { return _gameProgressRemote.has_value(); }
    bool remoteSyncInProgress() const { return _uploading; }
    bool isCloudSupported() const { return true; }
    bool isCloudAuthenticated() const { return false; }

    bool hasConflict() const {
        return isRemoteSavesExists() && _gameProgressStringRemote != _gameProgressStringLocal;
    }
    /// Null before Initialize, and while the cloud's copy is unknown.
    const GameProgressData* gameProgressLocal() const {
        return _initialized ? &_saveData.gameProgress : nullptr;
    }
    const GameProgressData* gameProgressRemote() const {
        return _gameProgressRemote ? &*_gameProgressRemote : nullptr;
    }
    void SolveConflictWithLocalData();
    /// Takes only the cloud's progress: settings, daily counters and the run stay as they are here.
    void SolveConflictWithRemoteData();

private:
    using Tree = quillrun::SaveData;

    void WhenFocusChanges(bool focused) override;
    void WhenAppQuits() override;

    std::string storeKey() const;
    static std::optional<Tree> ParseOrSetAside(const std::string& text, const std::string& key);
    void LoadFromStore();
    void Adopt(Tree tree);
    bool WriteToStore(bool force);
    std::string unsyncedKey() const;
    bool cloudBehind() const;
    void MarkCloudBehind(bool behind);
    /// Saves the preferences, and notes what that tells of the store.
    void StoreChanges();

    void AgreeOnLocalProgress();
    void Synchronize();
    Routine Upload();
    void SendWaitingUpload();
    Routine ReadCloud();
    void TakeBlob(const std::string& blob);
    void SettleConflict(const std::string& local, const std::string& remote);

    bool _initialized = false;
    bool _isFirstLaunch = false;
    std::optional<std::string> _playerId;
    Tree _saveData;
    /// The text that was last stored, or that the store held when it was read; empty when it did not parse.
    std::string _storedText;
    /// The store holds the mark of UnsyncedPrefix, as far as is known.
    bool _markStored = false;
    /// The last save of the preferences failed: the disk is full or the folder cannot be written.
    bool _storeFailing = false;

    /// The texts of the progress here and of the one agreed with the cloud.
    std::string _gameProgressStringLocal;
    std::string _gameProgressStringRemote;
    std::optional<GameProgressData> _gameProgressRemote;
    /// In real time since the start.
    std::optional<double> _updateRemoteTimestamp;
    Job _reading;
    Job _retry;
    bool _uploading = false;
    /// The save has changed since the running upload was sent.
    bool _uploadWaiting = false;
    /// The text that the next upload sends: the one stored when it was asked for, never a later state of the
    /// live records (those only while nothing is stored). While the store holds the mark of UnsyncedPrefix,
    /// the next start sends the stored text again, and the cloud must not have been given anything that this
    /// would take back.
    std::string _uploadText;
};

} // namespace quillrun
