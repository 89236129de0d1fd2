#include "app/Saves/SavesManager.h"

#include "app/Saves/CloudRequest.h"
#include "app/Saves/SaveText.h"
#include "engine/Device/Clock.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "engine/Text/Utf8.h"

namespace quillrun {
namespace {

constexpr double SecondsBetweenReads = 30;

GamesService& Cloud() {
    return Engine::current().platform().gamesService();
}

} // namespace

void SavesManager::setPlayerId(std::optional<std::string> playerId) {
    if (playerId == _playerId)
        return;
    // Nothing that is under way for one player may touch the save of the next.
    ResetRemoteSaves();
    StopRoutines();
    _retry.Stop();
    _uploading = false;
    _storedText.clear();
    _playerId = std::move(playerId);
}

void SavesManager::ResetRemoteSaves() {
    SendWaitingUpload();
    _reading.Stop();
    _retry.Stop();
    _gameProgressRemote.reset();
    _updateRemoteTimestamp.reset();
}

void SavesManager::UpdateRemoteSaves() {
    const double now = Engine::current().platform().clock().realTimeSinceStart();
    if (!_initialized || (_updateRemoteTimestamp && now - *_updateRemoteTimestamp < SecondsBetweenReads))
        return;
    ResetRemoteSaves();
    if (!_playerId)
        return;
    _updateRemoteTimestamp = now;
    _reading = Run(ReadCloud());
}

void SavesManager::SolveConflictWithLocalData() {
    AgreeOnLocalProgress();
    SaveData(true);
}

void SavesManager::SolveConflictWithRemoteData() {
    if (!_gameProgressRemote)
        return;
    _saveData.gameProgress = *_gameProgressRemote;
    _saveData.Validate();
    SolveConflictWithLocalData();
}

void SavesManager::AgreeOnLocalProgress() {
    _gameProgressStringRemote = _gameProgressStringLocal = SaveText::From(_saveData.gameProgress);
    _gameProgressRemote = _saveData.gameProgress;
}

void SavesManager::Synchronize() {
    // The stored save would fall behind the cloud's under a mark that says the opposite, and the next start
    // would send it over the later one.
    if (!_playerId || !isRemoteSavesExists() || (_markStored && _storeFailing))
        return;
    AgreeOnLocalProgress();
    MarkCloudBehind(true);
    // With nothing stored, no later start can send anything back, and the live records go.
    _uploadText = _storedText.empty() ? SaveText::From(_saveData) : _storedText;
    _uploadWaiting = true;
    _retry.Stop();
    if (!_uploading)
        Run(Upload());
}

Routine SavesManager::Upload() {
    _uploading = true;
    bool failed = false;
    while (std::exchange(_uploadWaiting, false)) {
        const std::string text = _uploadText;
        if (text.empty())
            break;
        CloudRequest<WritePlayerBlobResult> write;
        Cloud().WritePlayerBlob(*_playerId, text, write, write.completion());
        co_await write.Finished();
        failed = !write.data;
        if (write.data && write.data->conflict) {
            // The service takes the next write for the player's choice, so one that was waiting must not go.
            _uploadWaiting = false;
            // The live save is the conflict's local copy, with whatever was played while the answer came.
            SettleConflict(SaveText::From(_saveData), write.data->conflict->remote);
        } else if (write.data && !_uploadWaiting) {
            MarkCloudBehind(false);
        }
    }
    _uploading = false;
    if (failed && !hasConflict())
        _retry = After(RetrySeconds, [this] { Synchronize(); });
}

/// Frames may stop before the upload's turn comes, and the older blob would then replace the save at the next
/// start. Any conflict that this write meets is reported again by the next request.
void SavesManager::SendWaitingUpload() {
    if (!std::exchange(_uploadWaiting, false))
        return;
    if (!_uploadText.empty())
        Cloud().WritePlayerBlob(*_playerId, _uploadText, {}, {});
}

Routine SavesManager::ReadCloud() {
    co_await Until([this] { return !_uploading; });
    _gameProgressRemote.reset();
    LoadFromStore();
    const std::string stored = _storedText;

    bool listed = false;
    {
        CloudRequest<std::vector<std::string>> list;
        Cloud().GetPlayerBlobs(list, list.completion());
        co_await list.Finished();
        listed = list.data && std::ranges::count(*list.data, *_playerId) > 0;
    }
    // What the cloud may lack goes first, so that the service tells whether the cloud has moved on meanwhile.
    // It comes after the list, with which the service forgets the questions that it put before. It is the
    // stored text as it was read: the live records have gained play time since, and a start that cannot clear
    // the mark would send the stored text again, older than what it had sent before.
    if (cloudBehind() && !stored.empty()) {
        CloudRequest<WritePlayerBlobResult> write;
        Cloud().WritePlayerBlob(*_playerId, stored, write, write.completion());
        co_await write.Finished();
        if (write.data && write.data->conflict) {
            SettleConflict(SaveText::From(_saveData), write.data->conflict->remote);
            _isFirstLaunch = ProcessAppUpdate();
            co_return;
        }
        if (write.data) {
            MarkCloudBehind(false);
            listed = true;
        }
    }
    ReadPlayerBlobResult blobs;
    if (listed) {
        CloudRequest<ReadPlayerBlobResult> read;
        Cloud().ReadPlayerBlob(*_playerId, read, read.completion());
        co_await read.Finished();
        blobs = read.data.value_or(blobs);
    }

    if (blobs.conflict)
        SettleConflict(blobs.conflict->local, blobs.conflict->remote);
    else if (cloudBehind() && !IsBlank(blobs.blob.value_or("")))
        // The save could not be sent, so the cloud's copy is older or another device's: the player chooses.
        SettleConflict(SaveText::From(_saveData), *blobs.blob);
    else
        TakeBlob(blobs.blob.value_or(""));
    _isFirstLaunch = ProcessAppUpdate();
}

/// A cloud that could not be read counts as empty. If it is not, it answers the upload with a conflict.
void SavesManager::TakeBlob(const std::string& blob) {
    if (std::optional<Tree> tree = ParseOrSetAside(blob, "remote." + *_playerId)) {
        Adopt(std::move(*tree));
        WriteLocalSaves();
    }
    AgreeOnLocalProgress();
    if (blob.empty())
        Synchronize();
}

void SavesManager::SettleConflict(const std::string& local, const std::string& remote) {
    std::optional<Tree> localTree = ParseOrSetAside(local, "local." + *_playerId);
    std::optional<Tree> remoteTree = ParseOrSetAside(remote, "remote." + *_playerId);
    if (localTree || remoteTree)
        Adopt(localTree ? *localTree : *remoteTree);
    if (localTree && remoteTree) {
        remoteTree->Validate();
        _gameProgressRemote = remoteTree->gameProgress;
        _gameProgressStringRemote = SaveText::From(remoteTree->gameProgress);
        if (hasConflict()) {
            OnSavesConflictDetected.Raise();
            return;
        }
    }
    SolveConflictWithLocalData();
}

} // namespace quillrun
