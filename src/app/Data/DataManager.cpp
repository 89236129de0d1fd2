/*
 * Brings the game up in stages and then follows the app in and out of the background. Initialize
 * prepares the engine, the subscriptions and the basic managers, and InitGame loads the stages and
 * the object pool. InitServices starts a coroutine that reads the player's save, waits for the
 * remote config and sets up what depends on either. Flags keep Initialize and InitServices from
 * running twice. Later, changes of focus drive the notifications, the session id and the fetching
 * of promos.
 */
#include "app/Data/DataManager.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataAccess.h"
#include "app/Missions/MissionsManager.h"
#include "core/GameObjectsPool/GameObjectsPool.h"
#include "core/Masks/MasksSettings.h"
#include "core/Powerups/PowerupsSettings.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Device/Clock.h"
#include "engine/Device/Display.h"
#include "engine/Device/GamesService.h"
#include "engine/Device/Platform.h"
#include "engine/Device/System.h"
#include "engine/Engine.h"
#include "engine/Input/DeepLinks.h"
#include "engine/Input/Input.h"
#include "helpers/AlertMessenger/AlertMessenger.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/MusicController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/GameServices/GameServicesManager.h"
#include "helpers/Gamepad/GamepadInput.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Notifications/NotificationsHelper.h"
#include "helpers/PromoFetch/PromoFetchManager.h"
#include "helpers/RemoteConfig/TuningJson.h"

namespace quillrun {

using namespace data_access;

namespace {

constexpr int FramesPerSecond = 60;
constexpr float MasterVolume = 0.8f;
constexpr int SecondsAwayForNewSession = 30;
/// From the first instant of the year 1 to that of 1970.
constexpr double SecondsBeforeUnixTime = 62'135'596'800;

} // namespace

// Each daily video reward is tied to its own field of SaveData by a pointer to a member, so the
// three share code but not state.
DataManager::DataManager()
    : _dailyCoins(&SaveData::dailyVideoCoins), _dailyBooster(&SaveData::dailyVideoBooster),
      _dailyShield(&SaveData::dailyVideoShield) {}

void DataManager::Initialize() {
    // The exchange sets the flag and answers its old value in one step, so a second call leaves
    // here.
    if (std::exchange(_initialized, true))
        return;
    LogInitializationStep("AppStart");
    Engine::current().platform().display().setTargetFrameRate(FramesPerSecond);
    Engine::Local<Input>().setMultiTouchEnabled(false);
    UpdateSessionId();
    // Default upgrade data, so there is something to work with until the coroutine puts the remote
    // values in its place.
    _masksUpgradeData = MasksSettings::upgradeDataDefault();
    _powerupsUpgradeData = PowerupsSettings::upgradeDataDefault();
    // Done before the managers below come up, so an event raised during their start already finds
    // its listener.
    EventsSubscribe();
    // The link that launched the app is handled like one that arrives later.
    Application_deepLinkActivated(Engine::current().platform().system().launchLink());

    AlertMessenger::Initialize();
    LogInitializationStep("AlertMessenger");
    QvRemoteConfig::Instance().Initialize();
    LogInitializationStep("QvRemoteConfig");
    SavesManager::Instance().Initialize();
    LogInitializationStep("SavesManager");
    // The game has no identity of its own to wait for.
    _userIdReceived = true;
    LogInitializationStep("ApplicationIdentity");
    QvTimeManager::Instance().Initialize();
    LogInitializationStep("QvTimeManager");
    // Needs the save to be ready, as the stored language is passed in.
    LocalizationManager::Instance().Initialize(Save().currentLanguage);
    LogInitializationStep("LocalizationManager");
    GamepadInput::Instance().Initialize();
}

void DataManager::InitGame() {
    StagesLoader::Instance().PreloadStages();
    TakeStockOfSave();
    GameObjectsPool::Instance().Initialize();
    LogInitializationStep("InitGameResources");
}

void DataManager::InitServices() {
    if (std::exchange(_servicesInitialisationInProgress, true))
        return;
    LogInitializationStep("Consent");
    Run(InitServicesCoroutine());
}

// Order is what matters here: the save first, then the controllers and managers that take their
// state from it, then the config, then everything tuned by the config. The frames waited for in
// between spread the work out.
Routine DataManager::InitServicesCoroutine() {
    co_await NextFrame();
    Routine reading = ReadPlayerSave({});
    co_await std::move(reading);
    // InitGame has done this already, but the save has been read anew since, so anything derived
    // from it must be renewed.
    TakeStockOfSave();
    SettleLanguage();
    HapticController::Instance().Initialize(muteHaptic());
    SoundController::Instance().Initialize(muteSound(), MasterVolume);
    MusicController::Instance().Initialize(muteMusic(), MasterVolume);
    MissionsManager::Instance().Initialize();
    AchievementsManager::Instance().Initialize();
    _userConsentGranted = true;

    QvRemoteConfig::Instance().UpdateConfig();
    // Waits for the update to end, not to succeed, so the code below must also cope with the
    // values held before.
    co_await Until([] { return !QvRemoteConfig::Instance().updatingInProgress(); });
    LogInitializationStep("QvRemoteConfigUpdate");
    co_await NextFrame();

    UpdateEnergyCount();
    InitializeNotifications();
    LogInitializationStep("Notifications");
    SettleTutorial();
    _masksUpgradeData =
        MaskUpgradeData(TuningText<UpgradeSettings>(&QvRemoteConfigValues::upgrade_cost_masks));
    _powerupsUpgradeData =
        PowerupUpgradeData(TuningText<UpgradeSettings>(&QvRemoteConfigValues::upgrade_cost_powerups));
    InitializeEventsAndOffers();
    LogInitializationStep("EventsAndOffers");
    co_await NextFrame();

    // Left until now because closing a run credits missions, achievements and events, which are
    // set up above.
    if (CloseAbandonedRun())
        co_await NextFrame();
    // Set last, so that it stays false while any part of the start is still under way.
    _servicesInitialised = true;
}

void DataManager::InitializeGameServices() {
    GameServicesManager::Instance().Initialize();
    LogInitializationStep("GameServices");
}

void DataManager::LogInitializationStep(std::string_view stepName) {
    _initializationSteps.push_back(
        fmt::format("{:02}_{}", _initializationSteps.size() + 1, ToLowerCase(stepName)));
}

void DataManager::EventsSubscribe() {
    Listen(Engine::current().platform().gamesService().playerSwitched,
           [this](const std::string&, const std::string& newId) { ChangePlayerProfile(newId); });
    Listen(DeepLinks::OnActivated, &DataManager::Application_deepLinkActivated);
    Listen(QvTimeManager::OnTimeManagerUpdated, [] { Save().ValidateMasksOnSale(); });
    Listen(GameServicesManager::OnGameServiceAuthenticated,
           [] { AchievementsManager::Instance().ProcessAchievementsProgress(); });
    Listen(NotificationsHelper::OnNotificationsStateChanged,
           &DataManager::NotificationsHelper_OnNotificationsStateChanged);
}

void DataManager::EveryFrame() {
    // The play time is kept by SavesManager, so frames before it is ready aren't counted.
    if (SavesManager::Instance().initialized())
        SavesManager::analyticsData().playTimeFloat += Time::delta();
}

void DataManager::WhenAppPauses(bool paused) {
    // A pause that comes before Initialize is ignored, since the handling of focus relies on what
    // is set up there.
    if (_initialized)
        ProcessApplicationFocus(!paused);
}

void DataManager::ProcessApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // Remembered for the return, where it decides whether a new session begins. Notifications
        // are scheduled on leaving and cancelled on coming back.
        _enteredBackgroundTimestamp = Now();
        RescheduleNotifications();
        return;
    }
    NotificationsHelper::Instance().CancelAllNotifications();
    // Being away for 45 seconds starts a new session; 10 seconds keeps the old id.
    if (Now() - _enteredBackgroundTimestamp >= SecondsAwayForNewSession)
        UpdateSessionId();
    if (PromoFetchManager::Instance().urlVisited())
        ProcessPromoFetching(false);
}

void DataManager::UpdateSessionId() {
    const Clock& clock = Engine::current().platform().clock();
    // Local time in milliseconds since the start of the year 1, written with 17 decimals. A clock
    // at Unix time 0 with no offset gives 62135596800000, then the point and the zeros. The id is
    // just a moment in time, so it changes with each call as the clock moves.
    _sessionId = fmt::format("{:.17f}", (SecondsBeforeUnixTime + clock.utcNow() + clock.utcOffset()) * 1000);
}

} // namespace quillrun
