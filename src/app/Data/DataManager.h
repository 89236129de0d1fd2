#pragma once

#include "app/Data/AllDotsRewardType.h"
#include "app/Data/BadgeQueue.h"
#include "app/Data/BoosterPack.h"
#include "app/Data/CellShopType.h"
#include "app/Data/ChestRewards.h"
#include "app/Data/DailyFreeReward.h"
#include "app/Data/GameState.h"
#include "app/Data/OfferPopup.h"
#include "app/Data/Reward.h"
#include "app/Data/TutorialStep.h"
#include "app/Saves/GameplayData.h"
#include "app/Saves/IdleIncomeState.h"
#include "core/Masks/MaskFeature.h"
#include "core/Masks/MaskType.h"
#include "core/Masks/MaskUpgradeData.h"
#include "core/Powerups/PowerupType.h"
#include "core/Powerups/PowerupUpgradeData.h"
#include "helpers/FirebaseAnalytics/AnalyticsParameters.h"
#include "helpers/Singleton/QvSingleton.h"
#include "helpers/StoreManager/PurchaseOrder.h"

#include <map>
#include <optional>

namespace quillrun {

enum class AdsType;
struct InGameEvent;
struct MaskData;
struct MaskState;
struct OfferPerk;

/// The game's central model: it starts the services, keeps the rules of the economy, and turns runs into
/// progress. What is saved is never cached here, since a cloud read may replace it at any moment.
///
/// Each group of members below names the source file that holds it. Times are in seconds. A `category`,
/// `itemId`, `reason`, `screen` or `placement` is a label for analytics and changes nothing.
class DataManager final : public QvSingleton<DataManager> {
public:
    using Label = std::string_view;
    using ActivationData = std::map<std::string, std::string>;

    static inline const ClassSignal<> OnCoinsChanged;
    static inline const ClassSignal<> OnSkipitsChanged;
    static inline const ClassSignal<> OnShieldsChanged;
    static inline const ClassSignal<> OnEnergyChanged;
    /// The free chest was taken; not raised when its wait ends.
    static inline const ClassSignal<> OnFreeChestChanged;
    static inline const ClassSignal<> OnUpgradeCardsChanged;
    static inline const ClassSignal<> OnPiggyBankCollected;
    static inline const ClassSignal<> OnIdleIncomeStateChanged;
    static inline const ClassSignal<> OnActiveMaskChanged;
    static inline const ClassSignal<int> OnMaskUpgraded;
    static inline const ClassSignal<PowerupType> OnPowerupUpgraded;
    static inline const ClassSignal<> OnPowerupsToVisitUpdated;
    static inline const ClassSignal<> OnMasksToVisitUpdated;
    static inline const ClassSignal<> OnEventsToVisitUpdated;
    static inline const ClassSignal<> OnShopItemsToVisitUpdated;
    /// The device's permission for notifications was read again.
    static inline const ClassSignal<> OnNotificationChanged;
    static inline const ClassSignal<> OnDeepLinkActivated;
    static inline const ClassSignal<> OnPromoFetchVisited;
    static inline const ClassSignal<> OnLocalOfferDisabled;
    /// These two are for a store, and the game has none.
    static inline const ClassSignal<ProductId> OnProductPurchased;
    static inline const ClassSignal<std::string> OnOfferPurchased;

    DataManager();

    // Start-up, in the order of the calls (DataManager.cpp).

    /// Loads the tuning, the local save, the clock and the texts. Only the first call does anything.
    void Initialize();
    /// Loads the stages and fills the object pool.
    void InitGame();
    /// Begins to bring up all that needs the player's own save; `servicesInitialised` tells when it is done.
    void InitServices();
    void InitializeGameServices();
    bool userIdReceived() const { return _userIdReceived; }
    /// Sound, missions and achievements are up.
    bool userConsentGranted() const { return _userConsentGranted; }
    bool servicesInitialised() const { return _servicesInitialised; }
    /// The steps taken so far, such as "01_appstart".
    const std::vector<std::string>& initializationSteps() const { return _initializationSteps; }
    /// A new one begins at the start and after half a minute away.
    const std::string& sessionId() const { return _sessionId; }

    // The player, and starting over with another save (DataManager.Profile.cpp).

    const std::optional<std::string>& orvanePlayerId() const;
    void ChangePlayerProfile(const std::string& newId);
    /// Blanks the screen, and a second later starts again at the logo with the save as it is then.
    void RestartGame();
    void ResetGameFlow();
    void RestartGameFlow();
    void ShowOrvaneButton(bool show);
    void SendInGameEvent(const InGameEvent& igEvent);

    // Settings, one-time flags and deep links (DataManager.Settings.cpp).

    std::string currentLanguage() const;
    void setCurrentLanguage(std::string_view language);
    bool muteMusic() const;
    void setMuteMusic(bool mute);
    bool muteSound() const;
    void setMuteSound(bool mute);
    bool muteHaptic() const;
    void setMuteHaptic(bool mute);
    bool notificationsOn() const;
    void setNotificationsOn(bool on);
    bool notificationAsked() const;
    void setNotificationAsked(bool asked);
    bool doubleTapEnabled() const;
    void setDoubleTapEnabled(bool enabled);
    bool cloudDisabled() const;
    void setCloudDisabled(bool disabled);
    bool stagePressed() const;
    void setStagePressed(bool pressed);
    bool freeShieldPressed() const;
    void setFreeShieldPressed(bool pressed);
    bool iapsFixedShown() const;
    void setIapsFixedShown(bool shown);
    bool playPassWelcomeShown() const;
    void setPlayPassWelcomeShown(bool shown);
    void setRateUsDone(bool done);
    /// `stage` counts from 1.
    bool ShowRateUsAfterStage(int stage) const;

    static bool hasInternetConnection();
    static constexpr bool remoteSavesSyncEnabled() { return true; }
    static constexpr bool isButtonExtendedColliderEnabled() { return false; }
    static constexpr bool freezeGameForScreenshot() { return false; }
    static constexpr bool debugOrMarketingBuild() { return false; }

    /// The names by which links address events and the shop.
    static constexpr auto EventMaskName = "masquerade";
    static constexpr auto EventNewMasksName = "newmasks";
    static constexpr auto EventHolidayName = "holiday";
    static constexpr auto EventScullsName = "druskleague";
    static constexpr auto EventSeasonName = "druskseason";
    static constexpr auto EventColorName = "colorquest";
    static constexpr auto EventSnakeName = "snake";
    static constexpr auto EventBossName = "bossclash";
    static constexpr auto EventGemsName = "gemsseeker";
    static constexpr auto EventRaceName = "blastoff";
    static constexpr auto EventLavaName = "lavaquest";
    static constexpr auto ShopSkipits = "skipits";
    static constexpr auto Undefined = "undefined";

    /// The pairs of the last link, until whoever routes it resets them.
    const ActivationData& appActivationData() const { return _appActivationData; }
    void ResetAppActivationData() { _appActivationData.clear(); }
    void Application_deepLinkActivated(const std::string& url);

    // Analytics. No service stands behind these, so the reports are dropped.

    void LogFirebaseEvent(Label /*eventName*/, const AnalyticsParameters& /*parameters*/ = {},
                          bool /*addDefaultParameters*/ = true) {}
    void LogTechData() {}
    void SendDeepLinkEventActivated(Label /*eventName*/) {}
    void SendDeepLinkCrossPromoActivated(Label /*link*/) {}
    void SendDeepLinkShopActivated(Label /*shopName*/) {}
    void SendDeepLinkOfferActivated(Label /*product*/) {}
    void SendDeepLinkChallengeActivated(Label /*challenge*/) {}
    void SendAllMaskPurchaseEvents(bool /*subscription*/) {}

    // Currencies (DataManager.Currencies.cpp). A gain of coins or skipits waits in a buffer until it is
    // redeemed, so that a popup can fly it in; a spend counts the buffer and folds it in. A change answers
    // false, and does nothing, when the player cannot afford it.

    int coinsCount() const;
    bool ChangeCoinsCountBy(int value, Label category, Label itemId, bool redeemBuffer);
    void RedeemCoinsBuffer(bool notify);
    /// Coins picked up in a run go straight to the balance, the run's record and the piggy bank.
    void IncrementGameCollectedCoins(int value, int multiply);
    int skipitsCount() const;
    bool ChangeSkipitsCountBy(int value, Label reason, bool redeemBuffer);
    void RedeemSkipitsBuffer(bool notify);
    int shieldsCount() const;
    bool ChangeShieldsCountBy(int value, Label reason, bool notify);
    int pwShieldCost() const;
    /// What the shop's packs hold: coin packs 0 to 5, skipit packs 0 to 3.
    int rcPackOfCoinsValue(int pack) const;
    int rcPackOfSkipitsValue(int pack) const;

    static constexpr bool unlimitedEnergy() { return true; }
    static constexpr int energyRefillCost() { return 1000; }
    int energyCount() const;
    int energyMaxValue() const;
    int energyCooldown() const;
    float timeToNextEnergy() const;
    /// Energy never falls, and a reward may lift it above the maximum.
    void ChangeEnergyCountBy(int value, Label reason, bool notify);
    /// Adds what time has restored, and answers the count.
    int UpdateEnergyCount();

    /// A wait in its two largest units, in the player's language.
    std::string TimeToString(int seconds) const;

    // Chests and daily rewards (DataManager.Chests.cpp).

    int chestsCount() const;
    bool hasChestsToOpen() const { return chestsCount() > 0; }
    void IncrementChestsCount(int value, Label screen, Label reason);
    void RedeemChest();
    int freeChestCooldown() const;
    int timeToNextFreeChest() const;
    bool freeChestAvailable() const { return timeToNextFreeChest() == 0; }
    void RedeemFreeChest();
    /// Spins of the wheel so far.
    int openedChests() const;
    void setOpenedChests(int count);
    /// Gift chests opened from the results of a stage.
    int freeChestsOpened() const;
    void setFreeChestsOpened(int count);
    bool giftChestIsFree() const;
    bool IsChestAvailableForStage(int /*stageIndex*/) const { return false; }
    void ClaimChestForStage(int stageIndex);

    /// `mask`, which may be null, goes only on an epic wheel, and dice only on an ordinary one.
    ChestRewards RouletteContent(bool epic, const MaskData* mask, bool dices) const;
    /// The sector to which a new player's wheel is steered; later `Undefined`.
    RouletteContentType rouletteWinChance() const;
    static constexpr int spinCost() { return 200; }
    /// The mystery box: its coins, in units of `roulette_coins_base`, and the weights of its prizes.
    static constexpr int rouletteMoneyBoxMin() { return 10; }
    static constexpr int rouletteMoneyBoxMax() { return 20; }
    int rouletteBoxChanceMask() const { return static_cast<int>(masksChestLockedIndexes().size()); }
    static constexpr int rouletteBoxChanceCoins() { return 7; }
    static constexpr int rouletteBoxChanceShields() { return 2; }
    static constexpr int rouletteBoxChanceEnergy() { return 0; }
    static constexpr int rouletteBoxChanceSkipit() { return 0; }
    static constexpr int rouletteBoxChanceDice() { return 5; }
    static constexpr int rouletteBoxChanceBoosterFree() { return 2; }
    static constexpr int rouletteBoxChanceBoosterRare() { return 1; }
    /// The sector that a spin is steered to; without a preferred type, a draw by the weights.
    static int ChooseChestSector(const ChestRewards& wheel, RouletteContentType winType);
    /// Counts one opened chest and chooses the sector that the wheel will stop on.
    int SpinChest(const ChestRewards& wheel);
    /// Pays the sector that the wheel stopped on, opening a mystery box first. Coins and skipits wait in
    /// their buffers; a mask outside the catalogue pays nothing. `dices` says that the wheel carries dice.
    ChestPrize PayChestSector(const ChestRewards& wheel, int sector, bool dices);

    /// The three free rewards of a day. `Increase` marks one as taken; the caller grants it.
    bool dailyVideoCoinsAvailable() const { return timeToNextDailyVideoCoins() == 0; }
    bool dailyVideoBoosterAvailable() const { return timeToNextDailyVideoBooster() == 0; }
    bool dailyVideoShieldAvailable() const { return timeToNextDailyVideoShield() == 0; }
    int timeToNextDailyVideoCoins() const;
    int timeToNextDailyVideoBooster() const;
    int timeToNextDailyVideoShield() const;
    void DailyVideoCoinsIncrease();
    void DailyVideoBoosterIncrease();
    void DailyVideoShieldIncrease();
    /// The coins of the free reward.
    int videoReward() const;

    /// The days whose gift of coins is waiting, at most 30. The first reading starts the count, with one day.
    int subscriptionRewardCount();
    void ClaimSubscriptionReward(int count);
    int dailySubscriptionCoins() const;

    // Idle income, the piggy bank and booster packs (DataManager.Rewards.cpp).

    /// Coins an hour.
    int idleIncomeRate() const;
    int idleIncomeTimeMin() const;
    int idleIncomeTimeMax() const;
    int idleTime() const;
    bool hasIdleRewards() const { return idleTime() > idleIncomeTimeMin(); }
    bool isIdleMaxTime() const { return idleTime() >= idleIncomeTimeMax(); }
    int idleCoinsValue() const;
    int idleRewardsCount() const;
    IdleReward GetIdleRewardWithIndex(int index) const;
    bool idleRewardsDoubled() const;
    /// Rolls the cards and shields that are due.
    void UpdateIdleIncomeState();
    void DoubleIdleIncome();
    void RedeemIdleIncome();
    void DebugAddIdleTime() {}

    /// What the bank holds, what it last showed, and what it pays when full.
    int piggyCoins() const;
    int piggyCoinsPrev() const;
    int piggyCoinsMax() const;
    bool animatePiggyBank() const { return piggyCoinsPrev() < piggyCoins(); }
    /// False says that the present amount has been shown; true does nothing.
    void setAnimatePiggyBank(bool animate);
    void IncrementPiggyCoins(int value);
    void ClaimPiggyBank(Label category, Label itemId);

    void AddBoosterPack(BoosterPackType type, int count, Label placement);
    /// Credits an event's reward, labelled by the event's name, and answers it as paid: an epic chest stands
    /// in for a mask reward without a mask, and pays nothing until its wheel stops.
    Reward GrantReward(const Reward& reward, const MaskData* mask, Label eventName);
    int boosterPacksToOpen() const;
    bool hasBoosterPackToOpen() const { return boosterPacksToOpen() > 0; }
    /// Draws the cards of the oldest pack, which stays queued until it is redeemed.
    std::optional<BoosterPack> GenerateBoosterPack() const;
    void RedeemBoosterPack(const BoosterPack& pack);
    static int BoosterPackCardsCount(BoosterPackType type);
    static int BoosterPackMinCardsCount(BoosterPackType type);
    void ProcessOfferPerks(Label itemId, const std::vector<OfferPerk>& perks);

    // Runs (DataManager.Runs.cpp). The host fills `SavesManager::gameplayData()`, and these credit it.

    int gamesPlayed() const;
    void IncrementGamesPlayedCount();
    void ProcessGameStart();
    /// Credits the run, clears its record and saves.
    void ProcessGameFinish(GameplayResult result);
    void ProcessPlayerRevive(ReviveType reviveType);
    int ReviveCost(GameState state) const;
    int RevivesCount(GameState state) const;
    int RevivesRest(GameState state) const;
    static constexpr float reviveTimeout() { return 5; }
    /// The record of the last finished run, for the result popups.
    const GameplayData& lastGameplayData() const { return _gameplayDataForResultWindow; }

    // The story and its tutorial (DataManager.Story.cpp).

    int storyStagesCount() const;
    int activeStoryStage() const;
    void setActiveStoryStage(int stageIndex);
    int lastUnlockedStage() const;
    /// Once the tutorial is complete, every stage is.
    bool StageUnlocked(int stageIndex) const;
    int StageStars(int stageIndex) const;
    bool AllDotsCollected(int stageIndex) const;
    static AllDotsRewardType AllDotsReward(int stageIndex);
    int AllDotsRewardValue(int stageIndex) const;
    AllDotsRewardType allDotsReward() const { return AllDotsReward(activeStoryStage()); }
    int allDotsRewardValue() const { return AllDotsRewardValue(activeStoryStage()); }
    int allDotsRewardCoins() const;
    static constexpr int allDotsRewardShields() { return 1; }
    static constexpr int allDotsRewardBoosters() { return 1; }

    /// Of the last win; the dots in per cent.
    int stageStarsCollected() const { return _stageStarsCollected; }
    int stageDotsCollected() const { return _stageDotsCollected; }
    bool stageDotsCollectedAll() const { return _stageDotsCollected == 100; }
    /// The stage that the last win of the tutorial unlocked; 0 or less for none.
    int animateNewStage() const { return tutorialComplete() ? 0 : _animateNewStage; }
    void setAnimateNewStage(int stageIndex) { _animateNewStage = stageIndex; }

    bool tutorialComplete() const;
    TutorialStep tutorialStep() const { return _tutorialStep; }
    void IncrementTutorialStep();
    void CompleteTutorial();

    // The arcade and the player's level (DataManager.Arcade.cpp). "Prev" is before the last run, except in
    // `prevDistance`, which is that run's own.

    int activeArcadeStage() const;
    void setActiveArcadeStage(int count);
    int bestScore() const;
    int prevBestScore() const { return _prevBestScore; }
    int scoreGained() const { return _scoreGained; }
    int bestDistance() const;
    int prevBestDistance() const { return _prevBestDistance; }
    int prevDistance() const;
    int distanceGained() const { return _distanceGained; }
    std::int64_t allScore() const;
    std::int64_t prevAllScore() const { return _prevAllScore; }
    void ResetPrevAllScore(std::int64_t value) { _prevAllScore = value; }
    /// The last run's gains have yet to be shown.
    bool animateProgress() const { return _animateProgress; }
    void ProgressAnimated() { _animateProgress = false; }
    void ProcessArcadeResults(int score, int distance);

    /// The bar that turns dots into booster packs, of which every fifth is rare.
    int arcadeDots() const;
    void setArcadeDots(int dots);
    BoosterPackType arcadeBoosterType() const;
    int arcadeDotsToBooster() const;
    void IncrementArcadeBoosterIndex();

    int playerLevel() const { return CalculateLevelWithAllScore(allScore()); }
    int playerPrevLevel() const { return CalculateLevelWithAllScore(_prevAllScore); }
    static int playerMaxLevel();
    static int CalculateLevelWithAllScore(std::int64_t score);
    /// From 0 to 1.
    static float NextLevelProgressOnLevel(int level, std::int64_t score);

    // Masks and powerups (DataManager.Masks.cpp). An id outside the catalogue gets a neutral answer.

    /// Falls back to mask 0, silently, when the saved one may no longer be worn.
    int activeMaskId();
    void setActiveMaskId(int maskId) { ActivateMask(maskId, true); }
    void ActivateMask(int maskId, bool notify);
    bool IsMaskPurchased(int maskId) const;
    bool IsMaskTrialActivated(int maskId) const;
    /// Marks it as bought, wears it and saves.
    void PurchaseMask(int maskId, Label purchaseType);
    void PurchaseMask(const MaskData* mask, Label purchaseType, bool activate);
    /// How it is unlocked for this player, which may differ from its entry in the catalogue.
    MaskType GetMaskType(int maskId) const;
    int MaskUnlockLevel(int maskId) const;
    int MaskUnlockCoinsCost(int maskId) const;
    int MaskUnlockVideoCost(int maskId) const;
    bool IsMaskUnlockedForPurchase(int maskId) const;
    bool IsMaskMystic(int maskId) const;
    int MaskVideoCounter(int maskId) const;
    int IncrementVideoCounter(int maskId, int value);
    int CalculateUnlockedMasks(const std::vector<MaskState>& masks) const;
    /// At the mask's present level.
    std::vector<MaskFeature> MaskFeatures(int maskId) const;

    /// The ids of the masks that are not owned and that a chest may award; one of them, or -1.
    std::vector<int> masksChestLockedIndexes() const;
    int maskChestLockedAny() const;
    /// The same less those that an event is offering, unless that leaves none.
    std::vector<int> rewardMasksList() const;
    std::vector<int> masksPurchasableListAll() const;
    void UpdateMasksDiscounts() {}

    const MaskUpgradeData& masksUpgradeData() const { return _masksUpgradeData; }
    const PowerupUpgradeData& powerupsUpgradeData() const { return _powerupsUpgradeData; }
    /// Both take only the cards. The caller takes the coins and minds the top level.
    bool UpgradeMask(int maskId);
    void UpgradePowerup(PowerupType type);
    int PowerupLevel(PowerupType type) const;
    void SetPowerupLevel(PowerupType type, int level);

    // Badges (DataManager.Badges.cpp). `Calculate` answers what is due now, `Update` queues it, `Visit` marks
    // it as seen, and `RedeemVisited` lets it light up again.

    std::vector<PowerupType> CalculateHighlightedPowerups() const;
    const std::vector<PowerupType>& powerupsToVisit() const { return _powerupBadges.toVisit(); }
    int highlightPowerups() const { return _powerupBadges.count(); }
    void UpdatePowerupsToVisit();
    void VisitPowerup() { _powerupBadges.VisitFirst(); }
    void VisitAllPowerups() { _powerupBadges.VisitAll(); }
    void RedeemVisitedPowerup(PowerupType type) { _powerupBadges.Release(type); }

    std::vector<int> CalculateHighlightedMasks() const;
    const std::vector<int>& masksToVisit() const { return _maskBadges.toVisit(); }
    int highlightMasks() const { return _maskBadges.count(); }
    void UpdateMasksToVisit();
    void VisitMask() { _maskBadges.VisitFirst(); }
    void VisitAllMasks() { _maskBadges.VisitAll(); }
    void RedeemVisitedMask(int maskId) { _maskBadges.Release(maskId); }

    std::vector<GameState> CalculateHighlightedEvents() const;
    const std::vector<GameState>& eventsToVisit() const { return _eventBadges.toVisit(); }
    int highlightEvents() const { return _eventBadges.count(); }
    /// Also restores the events' attempts, and drops the events that are no longer due.
    void UpdateEventsToVisit();
    void VisitEvent(GameState eventId);
    void VisitAllEvents();
    void RedeemVisitedEvent(GameState eventId) { _eventBadges.Release(eventId); }

    std::vector<CellShopType> CalculateHighlightedShopItems() const;
    const std::vector<CellShopType>& shopItemsToVisit() const { return _shopBadges.toVisit(); }
    int highlightShop() const { return _shopBadges.count(); }
    void UpdateShopItemsToVisit();
    void VisitShopItem() { _shopBadges.VisitFirst(); }
    void VisitAllShopItems();
    void RedeemVisitedShopItem(CellShopType item) { _shopBadges.Release(item); }

    // Live events (DataManager.Events.cpp). A gate says that the player has come far enough for an event, not
    // that it is running.

    /// For want of a connection.
    bool blockEvents() const;
    bool evHolidayAvailable() const { return tutorialComplete(); }
    bool evMaskAvailable() const;
    bool evScullsAvailable() const;
    bool evSeasonAvailable() const;
    bool evColorAvailable() const;
    bool evGemsAvailable() const;
    bool evSnakeAvailable() const;
    bool evBossAvailable() const;
    bool evRaceAvailable() const;
    bool evLavaAvailable() const;
    bool evWordAvailable() const;
    bool evRoadAvailable() const;
    /// Whether an event's pickups may appear in a run, and their chance, which is 0 if not.
    bool scullsAvailable() const;
    bool flagsAvailable() const;
    bool bossAvailable() const;
    bool dicesAvailable() const;
    bool wordAvailable() const;
    float scullsChance() const;
    float flagChance() const;
    float bombChance() const;
    float diceChance() const;
    float letterChance() const;

    // Offers and the promotion link (DataManager.Offers.cpp). The local offer runs for one day in six.

    void UpdateLocalOfferState();
    bool localOfferEnabled() const;
    float OfferTimeRest() const;
    void DisableLocalOffer();
    int localOfferIndex() const;
    void setLocalOfferIndex(int index);
    int localOfferTimestamp() const;
    void setLocalOfferTimestamp(int start);
    std::string localOfferId() const;
    ProductId localOfferProductId() const { return LocalOfferProdId(localOfferId()); }
    int localOfferCoins() const { return LocalOfferCoins(localOfferId()); }
    int localOfferSpins() const { return LocalOfferSpins(localOfferId()); }
    static ProductId LocalOfferProdId(std::string_view offerId);
    static int LocalOfferCoins(std::string_view offerId);
    static int LocalOfferSpins(std::string_view offerId);
    static int LocalOfferIndex(std::string_view offerId);
    static constexpr int specialOfferCoins() { return 5000; }
    static constexpr int specialOfferSpins() { return 5; }

    bool IsProductOnSale(ProductId productId) const { return _onSaleProducts.contains(productId); }
    /// -1 when it is not on sale.
    int ProductOnSaleDiscountLevel(ProductId productId) const;
    bool IsProductAvailableForSale(ProductId productId) const;
    void RemoveProductFromSale(ProductId productId) { _onSaleProducts.erase(productId); }
    void AddMaskOnSale(int maskId, int timestamp);
    void AddDiscountPopupToShow(const std::string& productId);
    const std::vector<OfferPopup>& afterGameOfferPopups() const { return _afterGameOfferPopups; }
    const std::vector<std::string>& afterGameDiscountPopups() const { return _afterGameDiscountPopups; }

    bool hasPromoFetchToShow() const;
    bool OpenPromoFetchUrl();
    void ProcessPromoFetching(bool skipAds);

    /// When a subscription screen was last shown at a start.
    int subscriptionStartShownTimestamp() const;
    void setSubscriptionStartShownTimestamp(int timestamp);
    std::optional<std::string> manageSubscriptionUrl() const;
    bool showManageSubscriptionInSettings() const;
    /// An offer's popup is up, which no advert may interrupt.
    bool IsAutoAdsDisabled() const;

    // The game sells nothing and shows no adverts, and this is where the screens learn so.

    std::optional<std::string> GetProductPrice(ProductId /*productId*/, int /*discountLevel*/) const {
        return std::nullopt;
    }
    void PurchaseProduct(const PurchaseOrder& /*order*/) {}
    void RestorePurchases() {}
    bool IsAdsEnabled(AdsType /*type*/, Label /*placement*/) const { return false; }
    bool IsRewardedEnabled(Label /*placement*/) const { return false; }
    bool IsInterstitialEnabled(Label /*placement*/) const { return false; }
    bool IsBannerEnabled() const { return false; }
    bool ShowInterstitialIfAvailable(Label /*placement*/) { return false; }
    void ShowRewardedVideoIfAvailable(Label /*placement*/, const Action& /*onRewardReceived*/) {}
    void ProcessBannerVisibility(bool /*visible*/) {}
    static constexpr bool videoAdsEnabled() { return false; }
    static constexpr bool popupsAdsEnabled() { return false; }
    static constexpr bool bannerDisabled() { return true; }
    static constexpr bool showRemoveAdsInSettings() { return false; }
    static constexpr bool playPassWelcomeAvailable() { return false; }
    static constexpr bool subscriptionFirstStartCanBeShown() { return false; }
    static constexpr bool subscriptionStartCanBeShown() { return false; }
    static constexpr bool subscriptionInGameCanBeShown() { return false; }

    // Notes that one screen leaves for the next. None is saved.

    static constexpr int DefaultTab = 2;
    int activeTab = DefaultTab;
    /// The main screen is to open the active stage.
    bool startActiveStage = false;
    bool gameStartedFromArcadeScreen = false;
    /// The last win was on a stage whose dots had never all been collected.
    bool animateDotsProgress = false;
    /// Those of the last arcade run, until they have been shown.
    int dotsCollectedArcade = 0;
    /// Where the menu's music goes on after a run.
    float gameOverMusicTime = 0;
    bool hasVideoToShare = false;
    /// The masks' panel is to bring a new mask into view.
    bool masksToHighlight = false;
    bool showPiggyBankOffer = false;
    bool showSubscriptionPopup = false;
    bool showWhatsNewPopup = false;

private:
    void WhenAppPauses(bool paused) override;
    void EveryFrame() override;

    void EventsSubscribe();
    void LogInitializationStep(std::string_view stepName);
    Routine InitServicesCoroutine();
    void InitializeEventsAndOffers();
    void UpdateSessionId();
    void ProcessApplicationFocus(bool hasFocus);

    Routine ReadPlayerSave(std::string playerId);
    Routine ProcessPlayerChange(std::string playerId);
    void ProcessOrvanePreferredLanguage();
    void SettleLanguage();
    void TakeStockOfSave();
    void SettleTutorial();
    bool CloseAbandonedRun();

    void CreditRun(const GameplayData& run);
    void RecordStoryWin(const GameplayData& run);
    void CreditStoryWin(const GameplayData& run);
    void CreditArcadeRun(const GameplayData& run);
    void CreditEvents(const GameplayData& run);
    void ApplyAllDotsReward();
    void TutorialStarted();
    void ProcessArcadeScore(int score);
    void ProcessArcadeDistance(int distance);
    void ApplyPromoFetchReward();

    ChestPrize DrawMysteryBox(bool dices) const;
    void GrantChestPrize(RouletteContentType type, int value);

    void InitializeTimedEvents();
    void DestroyTimedEvents();
    void UpdateEventAttempts();
    void InitializeNotifications();
    void RescheduleNotifications();
    void NotificationsHelper_OnNotificationsStateChanged();

    bool _initialized = false;
    bool _userIdReceived = false;
    bool _servicesInitialisationInProgress = false;
    bool _userConsentGranted = false;
    bool _servicesInitialised = false;
    std::vector<std::string> _initializationSteps;
    Job _playerChange;
    std::string _sessionId;
    int _enteredBackgroundTimestamp = 0;
    ActivationData _appActivationData;

    TutorialStep _tutorialStep = TutorialStep::SwipeRight;
    /// Runs started since the launch.
    int _gameSessions = 0;
    GameplayData _gameplayDataForResultWindow;
    bool _newStageUnlocked = false;
    int _animateNewStage = 0;
    int _stageStarsCollected = 0;
    int _stageDotsCollected = 0;
    bool _animateProgress = false;
    int _prevBestScore = 0;
    int _scoreGained = 0;
    int _prevBestDistance = 0;
    int _distanceGained = 0;
    std::int64_t _prevAllScore = 0;

    MaskUpgradeData _masksUpgradeData;
    PowerupUpgradeData _powerupsUpgradeData;
    DailyFreeReward _dailyCoins;
    DailyFreeReward _dailyBooster;
    DailyFreeReward _dailyShield;

    BadgeQueue<PowerupType> _powerupBadges;
    BadgeQueue<int> _maskBadges;
    BadgeQueue<GameState> _eventBadges;
    BadgeQueue<CellShopType> _shopBadges;

    /// The discount level of each product on sale.
    std::map<ProductId, int> _onSaleProducts;
    std::vector<OfferPopup> _afterGameOfferPopups;
    std::vector<std::string> _afterGameDiscountPopups;
};

} // namespace quillrun
