/*
 * Connects the settings switches to DataManager and keeps the games service's button on screen
 * while the popup is open. PrepareToShow copies the stored settings into the toggles; after that a
 * press writes the setting first and then brings its toggle into line, mostly through Switch,
 * which also reports the change. Language and notifications can change from elsewhere too, so they
 * have listeners of their own.
 */
#include "app/UI/Popups/SettingsController.h"

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Kit/Buttons/ToggleButton.h"
#include "app/UI/Popups/ReportSetting.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shell/LeaderboardButton.h"
#include "engine/Device/GamesService.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "engine/Text/Utf8.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Notifications/NotificationsHelper.h"

namespace quillrun {
namespace {

// Sets the toggle and reports the new state under one name, so "music" switched off is sent as
// "music_off".
void Switch(ToggleButton& button, std::string_view name, bool on) {
    button.setOn(on);
    ReportSetting(fmt::format("{}_{}", name, on ? "on" : "off"));
}

} // namespace

void SettingsController::WhenCreated() {
    _view.close->OnClick(*this, &SettingsController::BtnClosePressed);
    _view.music->OnClick(*this, &SettingsController::BtnMusicPressed);
    _view.sound->OnClick(*this, &SettingsController::BtnSoundPressed);
    _view.haptic->OnClick(*this, &SettingsController::BtnHapticPressed);
    _view.notifications->OnClick(*this, &SettingsController::BtnNotificationsPressed);
    _view.doubleTap->OnClick(*this, &SettingsController::BtnDoubleTapPressed);
    _view.language->OnClick(*this, &SettingsController::BtnLanguagePressed);
    _view.achievements->OnClick(*this, &SettingsController::BtnAchievementsPressed);
    _view.leaderboard->OnClick(*this, &SettingsController::BtnLeaderboardPressed);
}

void SettingsController::WhenEnabled() {
    Listen(LocalizationManager::OnLanguageChanged, &SettingsController::FollowLanguage);
    Listen(DataManager::OnNotificationChanged, &SettingsController::FollowNotifications);
    Listen(DataManager::OnProductPurchased, [] { SavesManager::Instance().UpdateRemoteSaves(); });
    // Once the service's overlay has gone, the button's visibility is set again from the popup's
    // state.
    Listen(Engine::current().platform().gamesService().overlayHidden, &SettingsController::ShowOrvaneButton);
    // The listeners hear only later changes, so this call writes the first caption and brings up
    // the service's button.
    FollowLanguage();
}

/// A change of state destroys the popup without hiding it, and the button must not stay behind.
void SettingsController::WhenDisabled() {
    // DataManager may already be gone at this point, hence InstanceOrNull. After a regular close,
    // Hide has dealt with the button.
    if (DataManager* data = DataManager::InstanceOrNull(); data && !closed())
        data->ShowOrvaneButton(false);
}

void SettingsController::PrepareToShow() {
    const DataManager& data = DataManager::Instance();
    _view.music->setOn(!data.muteMusic());
    _view.sound->setOn(!data.muteSound());
    _view.haptic->setOn(!data.muteHaptic());
    _view.haptic->node().SetActive(HapticController::Instance().isAvailable());
    // On only if the player wants notifications and the device allows them; a stored yes still
    // shows as off while the device refuses.
    _view.notifications->setOn(data.notificationsOn() && NotificationsHelper::notificationsEnabled());
    _view.doubleTap->setOn(data.doubleTapEnabled());
    DefaultPopupController::PrepareToShow();
}

void SettingsController::Hide() {
    DefaultPopupController::Hide();
    // Runs after Close, when closed() is true, so the call passes false and takes the button down.
    ShowOrvaneButton();
}

void SettingsController::BtnMusicPressed() {
    DataManager& data = DataManager::Instance();
    // The data holds "mute" while the toggle shows "on", so the value is negated for the toggle:
    // muted true becomes false, and the toggle goes on.
    data.setMuteMusic(!data.muteMusic());
    Switch(*_view.music, "music", !data.muteMusic());
}

void SettingsController::BtnSoundPressed() {
    DataManager& data = DataManager::Instance();
    data.setMuteSound(!data.muteSound());
    Switch(*_view.sound, "sound", !data.muteSound());
}

void SettingsController::BtnHapticPressed() {
    DataManager& data = DataManager::Instance();
    data.setMuteHaptic(!data.muteHaptic());
    HapticController::Instance().Play(HapticPattern::Success);
    Switch(*_view.haptic, "vibration", !data.muteHaptic());
}

void SettingsController::BtnNotificationsPressed() {
    // Starts from what the toggle shows, not from the stored setting. If the setting is on but the
    // device refuses, the toggle is off, so a press means "on" and leads to the request below.
    const bool wanted = !_view.notifications->on();
    if (wanted && !NotificationsHelper::notificationsEnabled()) {
        ReportSetting("notifications_enable");
        NotificationsHelper::Instance().EnableNotifications();
        // Neither the setting nor the toggle changes here; FollowNotifications moves the toggle
        // when OnNotificationChanged fires.
        return;
    }
    DataManager::Instance().setNotificationsOn(wanted);
    FollowNotifications();
}

void SettingsController::BtnDoubleTapPressed() {
    DataManager& data = DataManager::Instance();
    data.setDoubleTapEnabled(!data.doubleTapEnabled());
    _view.doubleTap->setOn(data.doubleTapEnabled());
}

void SettingsController::BtnLanguagePressed() {
    ReportSetting("language");
    GameStateController::Instance().ShowLanguages("btn_language_pressed");
}

/// The service's own panel opens above the game; a player who is not signed in is told that it failed.
void SettingsController::BtnAchievementsPressed() {
    // Reported before the attempt, so presses that end in the failure message count as well.
    ReportSetting("achievements");
    if (!GameServicesManager::Instance().ShowAchievements())
        AlertMessenger::DisplayUndefinedMessage();
}

void SettingsController::BtnLeaderboardPressed() {
    ShowScoreLeaderboard();
}

void SettingsController::FollowNotifications() {
    Switch(*_view.notifications, "notifications", DataManager::Instance().notificationsOn());
}

void SettingsController::FollowLanguage() {
    // The language is shown by its own localized name, in capitals.
    _view.language->label()->setText(
        ToUpperCase(LocalizationManager::Instance().currentLanguageLocalizedName()));
    ShowOrvaneButton();
}

void SettingsController::ShowOrvaneButton() const {
    // Visibility follows closed() alone, so the same call shows the button while the popup is open
    // and hides it afterwards.
    DataManager::Instance().ShowOrvaneButton(!closed());
}

} // namespace quillrun
