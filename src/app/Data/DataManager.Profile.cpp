/*
 * Ties the save to the signed-in player and takes the game down and up again when the player
 * changes or a restart is asked for. A change of player waits for the services, stores the old
 * progress, reads the new save and then restarts. ResetGameFlow and RestartGameFlow belong
 * together: the first puts up the loading overlay and destroys the managers and timed events, the
 * second builds them from the current save and lifts the overlay. The routines pause at each
 * co_await, and other code runs in between.
 */
#include "app/Data/DataManager.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataAccess.h"
#include "app/IAppShell.h"
#include "app/Missions/MissionsManager.h"
#include "engine/Device/GamesService.h"
#include "engine/Device/Platform.h"
#include "engine/Device/System.h"
#include "engine/Engine.h"
#include "helpers/Localization/LanguageName.h"
#include "helpers/Localization/LocalizationManager.h"

namespace quillrun {

using namespace data_access;

namespace {

constexpr float SecondsBetweenPlayerRequests = 3;
constexpr float SecondsToRestart = 1;

GamesService& Orvane() {
    return Engine::current().platform().gamesService();
}

// A profile with an empty id counts as nobody being signed in.
std::optional<std::string> SignedInPlayer() {
    const std::optional<CurrentProfile> profile = Orvane().GetCurrentProfile().data;
    return profile && !profile->playerId.empty() ? std::optional(profile->playerId) : std::nullopt;
}

/// Owns the completion, so an answer that comes after the routine has ended is dropped.
struct PlayerRequest : Object {
    PlayerRequest() {
        Orvane().RequestCurrentPlayer(*this, [this](const OrvaneResult<std::string>& result) {
            // A failed request gives an empty id but still counts as answered, so the routine that
            // waits for it wakes up and can try again.
            playerId = result.data.value_or("");
            answered = true;
        });
    }

    std::string playerId;
    bool answered = false;
};

} // namespace

const std::optional<std::string>& DataManager::orvanePlayerId() const {
    return SavesManager::Instance().playerId();
}

void DataManager::SendInGameEvent(const InGameEvent& igEvent) {
    Orvane().LogEvent(igEvent);
}

void DataManager::ShowOrvaneButton(bool show) {
    if (!show)
        Orvane().HideOverlayButton();
    else
        Orvane().ShowOverlayButton(LocalizationManager::Instance().isRtl() ? OverlayCorner::TopLeft
                                                                           : OverlayCorner::TopRight);
}

/// An empty id stands for whoever is signed in. Without a player this never ends.
Routine DataManager::ReadPlayerSave(std::string playerId) {
    // The id is taken by value, so the routine has its own copy that outlives the caller's string
    // across the waits.
    if (playerId.empty())
        playerId = SignedInPlayer().value_or("");
    // Each pass makes a new request. An empty answer is followed by a pause of 3 seconds, and a
    // real id leaves the loop at once.
    while (playerId.empty()) {
        PlayerRequest request;
        co_await Until([&request] { return request.answered; });
        playerId = request.playerId;
        if (playerId.empty())
            co_await Seconds(SecondsBetweenPlayerRequests);
    }
    // The id is set before the update, so that the saves fetched are those of this player. The
    // language is processed only after the wait, because it looks at the save and may write to it.
    SavesManager::Instance().setPlayerId(playerId);
    SavesManager::Instance().UpdateRemoteSaves();
    co_await Until([] { return SavesManager::Instance().isRemoteSavesExists(); });
    SendInGameEvent(InGameEvent::NewGameStart());
    ProcessOrvanePreferredLanguage();
}

void DataManager::ProcessOrvanePreferredLanguage() {
    const std::optional<CurrentProfile> profile = Orvane().GetCurrentProfile().data;
    // A language already in the save wins over the one preferred in the profile.
    if (!profile || !currentLanguage().empty())
        return;
    const std::optional<std::string> name = LanguageName::GetLanguageFromCode(profile->preferredLanguage);
    // SetLanguage returns the language it settled on. If that differs from the one asked for,
    // nothing is saved, and SettleLanguage can still choose by the device.
    if (name && LocalizationManager::Instance().SetLanguage(*name) == *name)
        Save().currentLanguage = *name;
}

// Takes the saved language or, failing that, the device's. What gets saved is the result of
// SetLanguage, so the save names the language really in use.
void DataManager::SettleLanguage() {
    std::string language = currentLanguage();
    if (language.empty())
        language = ToLowerCase(Engine::current().platform().system().language());
    Save().currentLanguage = LocalizationManager::Instance().SetLanguage(language);
}

/// Whatever is derived from the save must be taken again each time that the save is replaced.
void DataManager::TakeStockOfSave() {
    _prevBestScore = bestScore();
    _prevBestDistance = bestDistance();
    // The new save may point past the last stage: with 40 stages an active stage of 45 becomes 39.
    // With no stages at all the limit is 0 and not -1.
    setActiveStoryStage(std::min(activeStoryStage(), std::max(storyStagesCount() - 1, 0)));
}

void DataManager::ChangePlayerProfile(const std::string& newId) {
    // Until the services start nobody's save is loaded, and they will find the new player by themselves.
    if (!_servicesInitialisationInProgress)
        return;
    // Stops a change still under way, so two routines never work on the save at once and the
    // latest player wins.
    _playerChange.Stop();
    _playerChange = Run(ProcessPlayerChange(newId));
}

Routine DataManager::ProcessPlayerChange(std::string playerId) {
    co_await Until([this] { return _servicesInitialised; });
    // A restart that is still to come would show the game while the new save is being read.
    CancelDelayedCalls();
    ResetGameFlow();
    // The old player's progress is stored while the save is still theirs. Before the end of the
    // tutorial it is not stored.
    if (tutorialComplete())
        SavesManager::Instance().SaveData();
    // A sync still running would overlap with the reset of the remote saves.
    co_await Until([] { return !SavesManager::Instance().remoteSyncInProgress(); });
    SavesManager::Instance().ResetRemoteSaves();
    co_await NextFrame();
    Routine reading = ReadPlayerSave(playerId);
    co_await std::move(reading);
    AchievementsManager::Instance().ProcessAchievementsProgress();
    RestartGameFlow();
}

// The overlay stays up during the delay. The second half is a delayed call, which a change of
// player cancels before starting its own.
void DataManager::RestartGame() {
    ResetGameFlow();
    After(SecondsToRestart, [this] { RestartGameFlow(); });
}

// The screen is left and covered before anything is destroyed. Afterwards the game has no
// missions, achievements or timed events until RestartGameFlow, so each reset needs a restart to
// follow.
void DataManager::ResetGameFlow() {
    if (IAppShell* shell = IAppShell::current()) {
        shell->ChangeGameState(GameState::Undefined);
        shell->ShowLoadingOverlay(true);
    }
    _scoreGained = _distanceGained = 0;
    activeTab = DefaultTab;
    DestroyTimedEvents();
    MissionsManager::DestroyInstance();
    AchievementsManager::DestroyInstance();
}

// Values drawn from the save, the language and the tutorial are settled first, and the managers
// are built on top of them. The overlay is lifted last, so the logo appears only when everything
// is in place.
void DataManager::RestartGameFlow() {
    TakeStockOfSave();
    SettleLanguage();
    SettleTutorial();
    // Each flag is set to its own value so that the settings of the save just loaded pass through
    // the setters.
    setMuteHaptic(muteHaptic());
    setMuteSound(muteSound());
    setMuteMusic(muteMusic());
    MissionsManager::Instance().Initialize();
    AchievementsManager::Instance().Initialize();
    InitializeTimedEvents();
    CloseAbandonedRun();
    if (IAppShell* shell = IAppShell::current()) {
        shell->ShowLoadingOverlay(false);
        shell->ChangeGameState(GameState::Logo);
    }
}

} // namespace quillrun
