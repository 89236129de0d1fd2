/*
 * Opens the settings, notice and cloud-save popups, several of them only when a condition holds;
 * null then means nothing was shown. A save conflict takes a longer way: OnSavesConflictDetected
 * starts a routine that waits for a fitting moment before it asks the player.
 */
#include "app/UI/Shell/GameStateController.h"

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Popups/LanguageController.h"
#include "app/UI/Popups/SettingsController.h"
#include "app/UI/Popups/System/AskNotificationsController.h"
#include "app/UI/Popups/System/DailyRewardController.h"
#include "app/UI/Popups/System/MaskSantaController.h"
#include "app/UI/Popups/System/PopupCloudConflictController.h"
#include "app/UI/Popups/System/PromofetchPopupController.h"
#include "app/UI/Popups/System/RateUsController.h"
#include "app/UI/Popups/System/WhatNewPopupController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Storage/Preferences.h"
#include "helpers/TimeManager/QvTimeManager.h"

namespace quillrun {
namespace {

constexpr auto MaskSantaShownKey = "msk.snt.shw";
// 60 days, or 5,184,000 seconds.
constexpr int MaskSantaPauseSeconds = 60 * 24 * 60 * 60;

} // namespace

void GameStateController::ShowSettings(Reason reason) {
    InstantiatePopup(SettingsTemplate, reason);
}

void GameStateController::ShowLanguages(Reason reason) {
    InstantiatePopup(LanguageTemplate, reason);
}

Ref<Node> GameStateController::ShowRateUs(Reason reason) {
    return InstantiatePopup(RateUsTemplate, reason);
}

Ref<Node> GameStateController::ShowWhatsNew(Reason reason) {
    // The flag is read and cleared in one step, so the popup appears once for each time the flag
    // is raised.
    if (!std::exchange(DataManager::Instance().showWhatsNewPopup, false))
        return nullptr;
    return InstantiatePopup(WhatNewPopupTemplate, reason);
}

Ref<Node> GameStateController::ShowAskNotifications(Reason reason) {
    const DataManager& data = DataManager::Instance();
    if (data.notificationAsked() || !data.tutorialComplete())
        return nullptr;
    return InstantiatePopup(AskNotificationsTemplate, reason);
}

Ref<Node> GameStateController::ShowDailyReward(Reason reason) {
    if (DataManager::Instance().subscriptionRewardCount() <= 0)
        return nullptr;
    return InstantiatePopup(DailyRewardTemplate, reason);
}

Ref<Node> GameStateController::ShowPopupMaskSanta() {
    Preferences& preferences = Preferences::current();
    const int now = QvTimeManager::UnixUtcNow();
    if (!MasksSettings::isNewYearSeason() ||
        preferences.GetInt(MaskSantaShownKey) >= now - MaskSantaPauseSeconds)
        return nullptr;
    // The time is stored before the mask is checked, so a player who already wears the mask is
    // also left alone for the whole pause.
    preferences.SetInt(MaskSantaShownKey, now);

    const int maskId = MasksSettings::newYearMaskId();
    if (maskId <= 0 || DataManager::Instance().activeMaskId() == maskId)
        return nullptr;
    return InstantiatePopup(MaskSantaTemplate, "new_year", maskId);
}

Ref<Node> GameStateController::ShowPromoFetchPopup(Reason reason) {
    return InstantiatePopup(PromofetchPopupTemplate, reason);
}

Ref<Node> GameStateController::ShowRunOutOfLivesSubscription() {
    // Only the request is cleared, so that it is not acted on again; no popup opens.
    DataManager::Instance().showSubscriptionPopup = false;
    return nullptr;
}

void GameStateController::OnSavesConflictDetected() {
    // An earlier prompt still waiting is stopped first, so repeated reports leave at most one
    // routine waiting.
    _conflictPrompt.Stop();
    if (DataManager::remoteSavesSyncEnabled() && SavesManager::Instance().hasConflict())
        _conflictPrompt = Run(PromptForSavesConflict());
}

Routine GameStateController::PromptForSavesConflict() {
    co_await NextFrame();
    // On the main menu other popups do not hold the question back; anywhere else it waits until no
    // overlay is open.
    co_await Until(
        [this] { return !_conflictPopup && (_gameState == GameState::MainMenu || !hasScreenOverlay()); });
    // Asked again because the conflict may have been settled during the wait.
    if (SavesManager::Instance().hasConflict())
        _conflictPopup = InstantiatePopup(PopupCloudConflictTemplate, "cloud_conflict_detected");
}

} // namespace quillrun
