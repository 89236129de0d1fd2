/*
 * Gives access to the player's settings and one-time flags in the save, most of them straight
 * through. The setters for music, sound and haptics also tell their controllers, so a change takes
 * effect at once. No setter here writes the save out itself. The code also decides when to ask for
 * a rating and takes in the data of deep links.
 */
#include "app/Data/DataManager.h"

#include "app/Data/DataAccess.h"
#include "app/Data/DeepLinkQuery.h"
#include "engine/Device/Platform.h"
#include "engine/Device/System.h"
#include "engine/Engine.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/MusicController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Localization/LocalizationManager.h"

namespace quillrun {

using namespace data_access;

std::string DataManager::currentLanguage() const {
    return Save().currentLanguage;
}

void DataManager::setCurrentLanguage(std::string_view language) {
    // What SetLanguage answers is stored, not what was asked for, so the save follows the
    // localization's choice. Asking for the current language does nothing.
    if (language != Save().currentLanguage)
        Save().currentLanguage = LocalizationManager::Instance().SetLanguage(language);
}

bool DataManager::muteMusic() const {
    return Save().muteMusic;
}

void DataManager::setMuteMusic(bool mute) {
    // The save and the controller are changed together; setting just one would leave the sound and
    // the stored choice at odds until the next start.
    Save().muteMusic = mute;
    MusicController::Instance().Mute(mute);
}

bool DataManager::muteSound() const {
    return Save().muteSound;
}

void DataManager::setMuteSound(bool mute) {
    Save().muteSound = mute;
    SoundController::Instance().Mute(mute);
}

bool DataManager::muteHaptic() const {
    return Save().muteHaptic;
}

void DataManager::setMuteHaptic(bool mute) {
    Save().muteHaptic = mute;
    HapticController::Instance().Mute(mute);
}

bool DataManager::notificationsOn() const {
    // Stored the other way round: a false in the save means notifications are on. The setter
    // negates as well, and both must change together.
    return !Save().muteNotifications;
}

void DataManager::setNotificationsOn(bool on) {
    Save().muteNotifications = !on;
}

bool DataManager::notificationAsked() const {
    return Save().notificationAsked;
}

void DataManager::setNotificationAsked(bool asked) {
    Save().notificationAsked = asked;
}

bool DataManager::doubleTapEnabled() const {
    // Inverted like the notifications, with false in the save meaning enabled.
    return !Save().doubleTapDisabled;
}

void DataManager::setDoubleTapEnabled(bool enabled) {
    Save().doubleTapDisabled = !enabled;
}

bool DataManager::cloudDisabled() const {
    return Save().cloudSyncDisabled;
}

void DataManager::setCloudDisabled(bool disabled) {
    Save().cloudSyncDisabled = disabled;
}

bool DataManager::stagePressed() const {
    // Kept with the game progress, unlike the flags around it, which lie in the save itself.
    return Progress().stagePressed;
}

void DataManager::setStagePressed(bool pressed) {
    Progress().stagePressed = pressed;
}

bool DataManager::freeShieldPressed() const {
    return Save().freeShieldPressed;
}

void DataManager::setFreeShieldPressed(bool pressed) {
    Save().freeShieldPressed = pressed;
}

bool DataManager::iapsFixedShown() const {
    return Save().iapsFixedShown;
}

void DataManager::setIapsFixedShown(bool shown) {
    Save().iapsFixedShown = shown;
}

bool DataManager::playPassWelcomeShown() const {
    return Save().playPassWelcomeShown;
}

void DataManager::setPlayPassWelcomeShown(bool shown) {
    Save().playPassWelcomeShown = shown;
}

void DataManager::setRateUsDone(bool done) {
    Save().rateUsDone = done;
}

bool DataManager::ShowRateUsAfterStage(int stage) const {
    // A rating is asked for only when this win opened a new stage, so replays of old stages never
    // bring it up.
    if (Save().rateUsDone || !_newStageUnlocked || !Tuning().is_need_show_rate_us_popup)
        return false;
    // With a first stage of 5 and a cooldown of 3, the popup comes after stages 5, 8 and 11. A
    // cooldown of 0 leaves only stage 5 and keeps the remainder from dividing by zero. The
    // subtraction is in 64 bits, so extreme tuning values can't overflow it.
    const std::int64_t sinceFirst = std::int64_t{stage} - Tuning().show_rate_us_popup_first_after_level;
    const int cooldown = Tuning().show_rate_us_popup_levels_cooldown;
    return sinceFirst == 0 || (sinceFirst > 0 && cooldown != 0 && sinceFirst % cooldown == 0);
}

bool DataManager::hasInternetConnection() {
    return Engine::current().platform().system().networkReachable();
}

void DataManager::Application_deepLinkActivated(const std::string& url) {
    // A link that yields no data leaves the earlier activation data in place and raises nothing.
    if (std::optional<ActivationData> pairs = ParseDeepLinkQuery(url)) {
        _appActivationData = std::move(*pairs);
        OnDeepLinkActivated.Raise();
    }
}

} // namespace quillrun
