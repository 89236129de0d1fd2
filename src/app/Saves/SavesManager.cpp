/*
 * Moves the live save between memory and the preferences, and decides when a stored change goes on
 * to the cloud. Loading parses the text and passes the tree through Adopt; writing goes through
 * WriteToStore, which refuses until Initialize has run. A separate key marks a save that the cloud
 * may lack, and StoreChanges tracks whether that mark really reached the store.
 */
#include "app/Saves/SavesManager.h"

#include "app/Saves/SaveText.h"
#include "engine/Device/System.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Utf8.h"

namespace quillrun {

void SavesManager::Initialize() {
    // A second call must stop here, or the stored text would replace the live records.
    if (std::exchange(_initialized, true))
        return;
    LoadFromStore();
    // This has to follow the load, which replaces the whole tree and with it the version that is
    // read and stamped here.
    _isFirstLaunch = ProcessAppUpdate();
    if (EventMaskState& trial = _saveData.gameProgress.eventMaskState; _isFirstLaunch && trial.timestamp == 0)
        trial.ReadOldSaves();
}

bool SavesManager::ProcessAppUpdate() {
    return IsBlank(std::exchange(_saveData.appVersion, System::appVersion()));
}

void SavesManager::SaveData(bool force) {
    if (WriteToStore(force) && !hasConflict())
        Synchronize();
}

void SavesManager::WriteLocalSaves() {
    WriteToStore(true);
}

void SavesManager::ResetLocalSaves() {
    if (!_initialized)
        return;
    Adopt({});
    WriteLocalSaves();
}

void SavesManager::ResetAllSaves() {
    if (!_initialized)
        return;
    Adopt({});
    SolveConflictWithLocalData();
}

void SavesManager::WhenFocusChanges(bool focused) {
    if (focused)
        return;
    // Progress with an unfinished tutorial is not worth storing here, as Validate discards it on
    // the next load.
    if (_saveData.gameProgress.tutorialComplete)
        SaveData();
    SendWaitingUpload();
}

void SavesManager::WhenAppQuits() {
    SendWaitingUpload();
}

std::string SavesManager::storeKey() const {
    return std::string(LocalSavesKey) + (_playerId ? "." + *_playerId : "");
}

std::optional<SavesManager::Tree> SavesManager::ParseOrSetAside(const std::string& text,
                                                                const std::string& key) {
    std::optional<Tree> tree = SaveText::Parse(text);
    // The raw text is kept aside because a blank tree may take its place, and the next write under
    // the save's own key would overwrite it.
    if (!tree && !IsBlank(text)) {
        Preferences::current().SetString(std::string(UnreadablePrefix) + key, text);
        Preferences::current().Save();
    }
    return tree;
}

void SavesManager::LoadFromStore() {
    _markStored = cloudBehind();
    const std::string key = storeKey();
    std::string text = Preferences::current().GetString(key);
    std::optional<Tree> tree = ParseOrSetAside(text, key);
    _storedText = tree ? std::move(text) : std::string();
    Adopt(std::move(tree).value_or(Tree()));
}

void SavesManager::Adopt(Tree tree) {
    _saveData = std::move(tree);
    _saveData.Validate();
    // Taken after Validate, since hasConflict compares texts and a repaired value would otherwise
    // look like a difference.
    _gameProgressStringLocal = SaveText::From(_saveData.gameProgress);
}

std::string SavesManager::unsyncedKey() const {
    return std::string(UnsyncedPrefix) + storeKey();
}

bool SavesManager::cloudBehind() const {
    return Preferences::current().HasKey(unsyncedKey());
}

/// The mark is stored at once either way: a write may never be answered, and a mark left behind would send
/// the stored save over a later one that reached the cloud.
void SavesManager::MarkCloudBehind(bool behind) {
    if (behind == cloudBehind())
        return;
    if (behind)
        Preferences::current().SetInt(unsyncedKey(), 1);
    else
        Preferences::current().DeleteKey(unsyncedKey());
    StoreChanges();
}

void SavesManager::StoreChanges() {
    _storeFailing = !Preferences::current().Save();
    // After a failed save the store may still hold the earlier state, so the last known answer
    // stays.
    if (!_storeFailing)
        _markStored = cloudBehind();
}

bool SavesManager::WriteToStore(bool force) {
    if (!_initialized)
        return false;
    std::string text = SaveText::From(_saveData);
    // Even a forced write stops at an empty text, which means that the record could not be turned
    // into JSON and would wipe the stored save.
    if (text.empty() || (!force && text == _storedText))
        return false;
    Preferences::current().SetString(storeKey(), text);
    StoreChanges();
    _storedText = std::move(text);
    return true;
}

} // namespace quillrun
