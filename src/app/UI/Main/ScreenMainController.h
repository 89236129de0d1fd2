#pragma once

#include "app/UI/Kit/GameScreen.h"
#include "app/UI/Shell/TouchLock.h"

#include <array>

namespace quillrun {

class BlockLevelController;
class ButtonExt;
class ButtonIdleIncome;
class ButtonPiggyBank;
class MainTab;
class SubScreenArcadeController;
class SubScreenMapController;
class TextLocalizable;

/// The hub between runs: a header, a tab bar and one tab at a time. On arrival it shows the popups that are
/// waiting, one after the other, and then what the last run has earned.
class ScreenMainController final : public GameScreen {
public:
    /// In the order of the tab bar; the data model remembers the number.
    enum Tab { Powerups, Masks, Map, Arcade, Events, TabsCount };

    struct View {
        std::array<Ref<ButtonExt>, TabsCount> tabBarButtons;
        Ref<TextLocalizable> lblHeader;
        Ref<BlockLevelController> userLevel;
        Ref<ButtonExt> btnMoreCoins;
        Ref<ButtonExt> btnSettings;
        Ref<ButtonExt> btnMissions;
        Ref<ButtonExt> btnChest;
        Ref<ButtonPiggyBank> btnPiggyBank;
        Ref<ButtonIdleIncome> btnIdleIncome;
    };

    explicit ScreenMainController(View view) : _view(view) {}

    void Initialize() override;
    void ProcessScreenAfterShow(const std::string& openReason) override;

    /// An index outside the tab bar is ignored, and that of the shown tab moves on within it.
    void SetActiveContent(int index);

private:
    // The header (ScreenMainController.cpp).
    void WhenCreated() override;
    void WhenEnabled() override;
    void EveryFrame() override;
    static void UpdateEvents();
    void UpdateChestBadge() const;
    void UpdateMissionsBadge() const;
    void UpdateTabBadge(Tab tab) const;
    void UpdateIdleIncome() const;

    // The tabs (ScreenMainController.Tabs.cpp).
    void BtnTabPressed(int index);
    void LeaveTab() const;
    void UpdateTabBar() const;
    MainTab& CreateTab();
    void VisitNextHighlight() const;

    // The arrival (ScreenMainController.Arrival.cpp).
    Routine ShowEntryPopups();
    void AnimateNewScore();
    void ShowEventsAndAnimateContent();
    void AnimateContent();
    void ProcessNewStageAction();
    Routine ShowStageInfo();
    void OfferTutorialHand() const;

    View _view;
    int _contentIndex = -1;
    Ref<MainTab> _subScreen;
    /// Each is null unless it is the shown tab.
    Ref<SubScreenMapController> _map;
    Ref<SubScreenArcadeController> _arcade;
    /// Touches wait from the screen's arrival until its popups, the score and the tab's own animation take
    /// the wait over, each while it runs.
    TouchLock _arrivalTouches;
    bool _underPopup = false;
};

ScreenMainController& ScreenMainTemplate(Node& root);

} // namespace quillrun
