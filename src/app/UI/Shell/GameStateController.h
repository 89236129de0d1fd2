#pragma once

#include "app/Data/GameState.h"
#include "app/Data/RewardType.h"
#include "app/UI/Popups/ChallengeType.h"
#include "app/UI/Popups/PopupResults.h"
#include "app/UI/Shell/NavigationReader.h"
#include "app/UI/Shell/TouchLock.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Instantiate.h"

#include <map>

namespace quillrun {

class ButtonExt;
class GameScreen;
class IRunHud;
class ResourcesAnimation;
class ScreenOverlayController;
class TutorialOverlayController;
enum class ProductId;
enum class ReviveType;
struct MaskData;
struct Reward;

/// How one screen gives way to the next: by a cut, through black, to black and a cut, or out of black.
enum class ChangeScreenAnimation { None, CrossFade, FadeIn, FadeOut };

/// The app's shell. It keeps the one screen of the present state and the stack of popups above it, blocks
/// touches, and routes the back button, the gamepad and links. Every screen and popup is opened through it.
///
/// Each group of members names the source file that holds it. An entry point answers the root of the popup
/// that it opened, for `co_await WhileExists(popup)`, or null when its gate let none through.
class GameStateController final : public Component {
public:
    /// Why something is opened, such as "btn_settings_pressed"; empty for no reason.
    using Reason = std::string_view;
    using ActivationData = std::map<std::string, std::string>;

    static inline const ClassSignal<ButtonExt&> OnActiveButtonChanged;

    /// `splashScreen`, if any, is switched on when the controller starts.
    explicit GameStateController(Node* splashScreen = nullptr) : _splashScreen(splashScreen) {}

    /// Throws when there is none.
    static GameStateController& Instance() { return **_instance; }
    static GameStateController* InstanceOrNull() { return _instance->get(); }

    // States (GameStateController.cpp).

    /// Destroys the open popups without their close hooks. Only a run can be changed to the state it is in.
    void ChangeGameState(GameState state, ChangeScreenAnimation animationType, Reason reason = {});
    void ChangeGameState(GameState state, Reason reason = {}) {
        ChangeGameState(state, ChangeScreenAnimation::CrossFade, reason);
    }
    void ChangeGameStateToLogo() { ChangeGameState(GameState::Logo, ChangeScreenAnimation::None, "launch"); }
    /// The new state counts from the start of its transition, while the old screen is still up.
    GameState gameState() const { return _gameState; }
    /// During a run, the state from which it was entered.
    GameState returnGameState() const { return _returnGameState; }
    static bool gameplayActive();
    bool inTransition() const;

    // Screens (GameStateController.Screens.cpp).

    GameScreen* activeScreen() const { return _activeScreen.get(); }
    Node* subScreen() const { return _subScreen.get(); }
    /// Builds a template at the top of the scene, in place of the last one, and answers its controller. It
    /// goes with the screen.
    template <class Template, class... Args>
    auto& CreateSubScreen(Template&& build, Args&&... args) {
        DestroySubScreen();
        auto& controller = Build(build, std::forward<Args>(args)...);
        _subScreen = controller.node();
        return controller;
    }
    static void ResetMainCameraTransform();

    // Touches, overlays and shared sounds (GameStateController.Overlays.cpp).

    /// Touches are off while any lock is held, and for a timed block. Should they stand for 10 s without a
    /// new one, they are lifted, and the locks still held then hold nothing more.
    bool touchesEnabled() const { return !_screenOverlay; }
    /// A counted hold, given back when the lock is released or destroyed.
    TouchLock LockTouches();
    /// A block that ends by itself; a new one takes the place of the last.
    void disableTouchesFor(float seconds);
    /// Gives the player the touches back at once, as the shell does after the longest block. For a tool that
    /// holds the clock still in the middle of a wait.
    void LiftEveryTouchBlock();
    /// The locks that hold touches now.
    int touchLocks() const { return _touchLocks; }

    void ShowLoadingOverlay(bool show);
    TutorialOverlayController& ShowTutorialOverlay();
    /// `untilShown` is held until the overlay's hand appears.
    TutorialOverlayController& ShowTutorialOverlay(Node* highlightedTransform, bool handDirectionUp,
                                                   Vec2 handOffset, TouchLock untilShown = {});
    /// Answers false, and never calls back, when there is none.
    bool HideTutorialOverlay(Action callback = {});
    /// Null from the start of its fade-out.
    TutorialOverlayController* tutorialOverlay() const { return _tutorialOverlay.get(); }

    static void PlayUpgradeSound();
    static void PlayBuySound();
    static void PlayFadeSound(float sPitch = 1);
    static void PlayPopupSound(float sPitch = 1);

    // The stack of popups (GameStateController.Popups.cpp).

    /// Builds a popup's template with these arguments and initializes its controller, which is on its root.
    template <class Template, class... Args>
    static Ref<Node> InstantiatePopup(Template&& build, Reason openReason, Args&&... args) {
        return InitializePopup(Build(build, std::forward<Args>(args)...).node(), openReason);
    }
    /// For a popup that was built elsewhere.
    static void StoreManagerPopupInitialize(Node& popup) { InitializePopup(popup, {}); }
    void ProcessOpenPopup(Node& popup);
    void ProcessClosedPopup(Node& popup);
    void CloseTopPopup();
    /// From the bottom up. A popup joins in the frame after it was opened, and leaves as it begins to close.
    std::vector<Node*> popups() const;
    Node* topPopup() const;
    bool hasScreenOverlay() const { return topPopup() != nullptr; }

    // Popups around a run (GameStateController.RunPopups.cpp).

    void ShowPopupPause(Reason reason, std::function<void(PauseResult)> callback);
    void ShowConfirmExit(Reason reason, std::function<void(ConfirmExitResult)> callback);
    void ShowSaveGame(Reason reason, std::function<void(SaveGameResult, ReviveType)> callback);
    void ShowGameOver(Reason reason, Action callback);

    // Popups around a stage (GameStateController.StagePopups.cpp).

    Ref<Node> ShowStageInfo(Reason reason);
    void ShowEnergyRefill(Reason reason);
    Ref<Node> ShowStartChallengePopup(Reason reason, ChallengeType type);
    void ShowStageResults(std::function<void(StageResultsResult)> callback);
    void ShowStageDefeat(Reason reason, std::function<void(StageDefeatResult)> callback);
    Ref<Node> ShowNewLevel(Reason reason);

    // Settings and notices (GameStateController.SystemPopups.cpp).

    void ShowSettings(Reason reason);
    void ShowLanguages(Reason reason);
    Ref<Node> ShowRateUs(Reason reason);
    Ref<Node> ShowWhatsNew(Reason reason);
    Ref<Node> ShowAskNotifications(Reason reason);
    Ref<Node> ShowDailyReward(Reason reason);
    /// In December, and at most once in 60 days.
    Ref<Node> ShowPopupMaskSanta();
    Ref<Node> ShowPromoFetchPopup(Reason reason);
    /// Opens the popup as soon as nothing stands in its way, unless it is open.
    void OnSavesConflictDetected();

    /// The game needs no connection and sells nothing, so these open nothing.
    Ref<Node> ShowCheckInternetPopup(Reason /*reason*/) { return nullptr; }
    Ref<Node> ShowRunOutOfLivesSubscription();
    Ref<Node> ShowUnlockMaskSubscription() { return nullptr; }
    Ref<Node> ShowStartSubscription() { return nullptr; }
    Ref<Node> ShowStart3ButtonsSubscription() { return nullptr; }
    Ref<Node> ShowPlayPassWelcome() { return nullptr; }
    Ref<Node> ShowIapsFixedPopup() { return nullptr; }

    // Chests and packs (GameStateController.Chests.cpp). `screen` names the caller's.

    Ref<Node> ShowChestPopup(Reason reason, std::string_view screen);
    Ref<Node> OpenChest(Reason reason, std::string_view screen, int count);
    /// `maskData` may be null.
    Ref<Node> OpenEpicChest(Reason reason, std::string_view screen, const MaskData* maskData);
    Ref<Node> OpenRoadChest(Reason reason, std::string_view screen);
    Ref<Node> OpenBoosterPack(Reason reason);

    // Rewards (GameStateController.Rewards.cpp).

    Ref<Node> ShowRewardPopup(Reason reason, RewardType rewardType, int value, bool animateResourcesBar);
    /// Grants an event's reward and shows it. `maskData` is the prize of a mask or an epic chest.
    Ref<Node> ProcessReward(const Reward& reward, const MaskData* maskData, std::string_view eventName);
    /// Shows an event's reward that the model has paid (`DataManager::GrantReward`); null when it paid
    /// nothing.
    Ref<Node> ShowReward(const Reward& paid, const MaskData* maskData, std::string_view eventName);
    /// Flies icons from a world position to the topmost counter of their kind. `id` tells whose cards they
    /// are.
    void AnimateRewardAddition(RewardType rewardType, Vec2 position, int amount, float delay = 0, int id = 0);

    // The shop and its offers (GameStateController.ShopPopups.cpp).

    Ref<Node> ShowShop(Reason reason, int tabIndex);
    Ref<Node> ShowNoCoinsPopup();
    Ref<Node> ShowPiggyBank(Reason reason);
    Ref<Node> ShowIdleIncome(Reason reason);
    Ref<Node> ShowLocalOffer(std::string_view placement, Reason reason);
    Ref<Node> ShowOfferPopup(Reason reason, ProductId productId, int discountLevel);
    Ref<Node> ShowOfferPopupByName(std::string_view offerName, std::string_view placement, Reason reason);
    Ref<Node> ShowRemoveAdsPopup(Reason reason);
    bool offerPopupShowing() const { return _eventOfferPopup || _bundleOfferPopup; }

    // The collection and the missions (GameStateController.CollectionPopups.cpp).

    Ref<Node> ShowMissions(Reason reason);
    Ref<Node> ShowMaskInfo(Reason reason, int maskId);

    // The events' popups (GameStateController.EventPopups.cpp).

    Ref<Node> ShowEventHolidayPopup(Reason reason);
    Ref<Node> ShowEventMaskPopup(Reason reason);
    Ref<Node> ShowEventNewMasksPopup();
    Ref<Node> ShowEventColorGallery();
    void ShowEventColorWinPopup();
    /// Opens the popup of a finished word, and drops one whose day is over.
    Ref<Node> CheckEventWordWinPopup();

    // The events' screens and runs (GameStateController.Events.cpp).

    /// Opens the screen of that state or, between two occurrences, the popup that announces the next.
    void ShowEvent(GameState eventId);
    void ShowEventSeason() { ShowEvent(GameState::EventSeason); }
    void ShowEventSculls() { ShowEvent(GameState::EventSculls); }
    void ShowEventColor() { ShowEvent(GameState::EventColor); }
    void ShowEventGems() { ShowEvent(GameState::EventGems); }
    void ShowEventSnake() { ShowEvent(GameState::EventSnake); }
    void ShowEventRace() { ShowEvent(GameState::EventRace); }
    void ShowEventRoad() { ShowEvent(GameState::EventRoad); }
    void ShowEventBoss() { ShowEvent(GameState::EventBoss); }
    void ShowEventLava() { ShowEvent(GameState::EventLava); }

    /// Plays the run again, which costs a life in the events that have them.
    void RestartGameState(ChangeScreenAnimation animationType);
    bool isBtnReplayEnabledPausePopup() const;
    bool isBtnReplayEnabledSavePopup() const;

    // The back button and the gamepad (GameStateController.Input.cpp, GameStateController.Focus.cpp).

    void ProcessBackButtonPressed();
    void PauseGame(Reason reason);
    /// Finds the buttons of the top popup or the screen again, and focuses the one of the highest priority.
    void UpdateActiveButton(bool notify = true);
    void ProcessNavigationAction(UINavigationAction nAction);
    ButtonExt* activeButton() const { return _activeButton.get(); }

    // Links (GameStateController.DeepLinks.cpp).

    /// Routes the last link and forgets it. During a run or the tutorial, the link waits for a later call.
    Ref<Node> ProcessDeeplink();

private:
    /// A view is complete when it is answered, even if it was asked for in the middle of another template.
    template <class Template, class... Args>
    static auto& Build(Template&& build, Args&&... args) {
        const SeparateBuildScope scope;
        return Instantiate(build, std::forward<Args>(args)...);
    }

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenAppPauses(bool paused) override;
    void EveryFrame() override;

    void FadeMusicOutBefore(GameState state) const;
    void RunTransition(ChangeScreenAnimation animationType, const std::string& reason);
    ScreenOverlayController& CreateTransitionOverlay();
    void UpdateActiveScreen();
    void FadeMusicIn() const;
    static GameScreen* CreateScreen(GameState state);
    void DestroySubScreen();
    void ProcessEvents();

    static Ref<Node> InitializePopup(Node& popup, Reason openReason);
    void DestroyPopups();
    Routine PromptForSavesConflict();
    void ShowEventSoonPopup(GameState eventId);
    void CreateResourcesAnimation();

    void ProcessInput();
    void ProcessGamepadInput();
    void ProcessDebugInput();
    IRunHud* runHud() const;
    void FindButtonsOnTransform(const Node& root);
    void ActivateNextButton(UINavigationAction nAction);
    void Focus(ButtonExt& button, bool notify);

    friend class TouchLock;
    void ReleaseTouchLock(std::uint32_t generation);
    void DisableTouchesWithScreenOverlay(bool value);
    /// Shows or lifts the overlay that swallows touches, after the locks and the blocks.
    void RefreshTouchBlock();
    void CountDownTouchBlocks(float seconds);

    void ProcessDeepLinkWhenGameIsActive() { ProcessDeeplink(); }
    static void ProcessCrossLink(const std::string& link);
    Ref<Node> ProcessEventLink(std::string_view eventName);
    Ref<Node> ProcessShopLink(std::string_view shopName);
    Ref<Node> ProcessChallengeLink(const ActivationData& data);

    static inline const EngineLocal<Ref<GameStateController>> _instance;

    GameState _gameState = GameState::Undefined;
    GameState _prevGameState = GameState::Undefined;
    GameState _returnGameState = GameState::Undefined;
    Ref<Node> _splashScreen;
    Ref<GameScreen> _activeScreen;
    Ref<Node> _subScreen;
    std::vector<Ref<ScreenOverlayController>> _transitionOverlays;

    Ref<ScreenOverlayController> _screenOverlay;
    /// Until every hold is lifted, in seconds.
    float _autoEnabledTouchesTimer = 0;
    bool _touchesBlocked = false;
    /// What is left of a timed block, in seconds; 0 for an untimed one.
    float _touchesBlockedFor = 0;
    int _touchLocks = 0;
    /// Counts the times that every hold was lifted at once, which leaves the locks of before empty.
    std::uint32_t _touchLockGeneration = 0;
    Ref<Node> _loadingOverlay;
    Ref<TutorialOverlayController> _tutorialOverlay;
    Ref<TutorialOverlayController> _fadingTutorialOverlay;
    Ref<ResourcesAnimation> _resourcesAnimation;

    std::vector<Ref<Node>> _popups;
    /// The popups of which there may be only one, from their opening to their destruction.
    Ref<Node> _conflictPopup;
    Ref<Node> _eventOfferPopup;
    Ref<Node> _bundleOfferPopup;
    Ref<Node> _eventMaskPopup;
    Ref<Node> _eventHolidayPopup;
    Ref<Node> _cheatMenu;
    Job _conflictPrompt;

    NavigationReader _navigation;
    std::vector<Ref<ButtonExt>> _buttons;
    Ref<ButtonExt> _activeButton;
    int _debugPresses = 0;
    double _debugPressTime = 0;
};

} // namespace quillrun
