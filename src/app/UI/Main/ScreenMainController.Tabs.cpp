/*
 * Switches the main screen between its tabs. SetActiveContent serves both a tab press and
 * Initialize: it settles the badge of the tab being left, stores the new index, redraws the bar
 * and then builds the content. CreateTab, UpdateTabBar and the visit methods read _contentIndex,
 * so the index must change after LeaveTab and before the rest.
 */
#include "app/UI/Main/ScreenMainController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Main/Arcade/SubScreenArcadeController.h"
#include "app/UI/Main/Collection/SubScreenMasksController.h"
#include "app/UI/Main/Collection/SubScreenPowerupsController.h"
#include "app/UI/Main/Events/SubScreenEventsController.h"
#include "app/UI/Main/Map/SubScreenMapController.h"
#include "app/UI/Shell/GameStateController.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {
namespace {

/// The tabs share the bar in this proportion, which are their widths on the narrowest screen.
constexpr float ActiveTabWidth = 53;
// With one active tab and four others the shares add up to 53 + 4 * 27 = 161, so the active tab
// gets about a third of the bar.
constexpr float OtherTabWidth = 27;

/// What analytics calls the tabs. The last has kept the name that it had first.
constexpr std::array TabIds{"powerups", "masks", "map", "arcade", "shop"};

} // namespace

MainTab& ScreenMainController::CreateTab() {
    GameStateController& shell = GameStateController::Instance();
    switch (_contentIndex) {
    case Powerups: return shell.CreateSubScreen(SubScreenPowerupsTemplate);
    case Masks: return shell.CreateSubScreen(SubScreenMasksTemplate);
    // The typed reference is kept as well, since AnimateContent picks its path by whether the
    // arcade or the map is set.
    case Map: return *(_map = shell.CreateSubScreen(SubScreenMapTemplate));
    case Arcade: return *(_arcade = shell.CreateSubScreen(SubScreenArcadeTemplate));
    default: return shell.CreateSubScreen(SubScreenEventsTemplate);
    }
}

void ScreenMainController::BtnTabPressed(int index) {
    SetActiveContent(index);
    GameStateController::Instance().UpdateActiveButton();
    AnimateContent();
}

void ScreenMainController::SetActiveContent(int index) {
    SoundController::Instance().StopAllSounds();
    if (index < 0 || index >= TabsCount)
        return;
    if (index == _contentIndex) {
        VisitNextHighlight();
        return _subScreen->SelectNextHighlightedCell();
    }

    LeaveTab();
    DataManager& data = DataManager::Instance();
    data.activeTab = _contentIndex = index;
    UpdateTabBar();
    UpdateChestBadge();
    _subScreen = CreateTab();
    data.LogFirebaseEvent("open_tab", {{"tab_id", TabIds[index]}});
    // Initialize sets the badges before it opens the first tab, so the opening tab's badge is
    // cleared here.
    if (index == Powerups || index == Masks)
        _view.tabBarButtons[index]->setBadgeValue(0);
    _subScreen->Initialize();
    VisitNextHighlight();
}

void ScreenMainController::VisitNextHighlight() const {
    if (_contentIndex == Powerups)
        DataManager::Instance().VisitPowerup();
    else if (_contentIndex == Masks)
        DataManager::Instance().VisitMask();
}

void ScreenMainController::LeaveTab() const {
    if (_contentIndex == Powerups)
        DataManager::Instance().VisitAllPowerups();
    else if (_contentIndex == Masks)
        DataManager::Instance().VisitAllMasks();
    else
        return;
    // Reached for Powerups and Masks alone. The early return also covers the first call, when
    // _contentIndex is -1 and would index outside the array.
    _view.tabBarButtons[_contentIndex]->setBadgeValue(0);
}

void ScreenMainController::UpdateTabBar() const {
    for (int index = 0; index < TabsCount; ++index) {
        ButtonExt& button = *_view.tabBarButtons[index];
        const bool active = index == _contentIndex;
        button.setState(active ? ButtonExtState::Selected : ButtonExtState::Normal);
        button.label()->node().SetActive(active);
        Placement::Expand(button.node(), Axis::Horizontal, active ? ActiveTabWidth : OtherTabWidth);
    }
    // The header borrows the active button's key, so the two names can't differ.
    _view.lblHeader->setLocalizableKey(_view.tabBarButtons[_contentIndex]->label()->localizableKey());
}

} // namespace quillrun
