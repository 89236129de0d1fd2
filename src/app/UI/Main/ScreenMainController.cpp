/*
 * Wires up the main screen's header and keeps its badges and counters current. WhenCreated binds
 * the clicks, WhenEnabled subscribes to data and mission events, and Initialize fills the header
 * and opens the remembered tab. The badge methods read the managers afresh and keep no count of
 * their own, so an event needs to carry no value. Chest changes made in popups are caught by
 * polling in EveryFrame.
 */
#include "app/UI/Main/ScreenMainController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventMask/EventHolidayController.h"
#include "app/Events/EventMask/EventMaskController.h"
#include "app/Events/EventMask/EventNewMasksController.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Events/EventSeason/EventSeason.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/Missions/MissionsManager.h"
#include "app/UI/Main/Header/BlockLevelController.h"
#include "app/UI/Main/Header/BtnFreeChestController.h"
#include "app/UI/Main/Header/ButtonIdleIncome.h"
#include "app/UI/Main/Header/ButtonPiggyBank.h"
#include "app/UI/Shell/GameStateController.h"

namespace quillrun {
namespace {

constexpr int ShopCoinsTab = 2;

void BtnSettingsPressed() {
    GameStateController::Instance().ShowSettings("btn_settings_pressed");
}

void BtnMissionsPressed() {
    GameStateController::Instance().ShowMissions("btn_missions_pressed");
}

void BtnMoreCoinsPressed() {
    GameStateController::Instance().ShowShop("add_more_coins", ShopCoinsTab);
    DataManager::Instance().VisitShopItem();
}

void BtnPiggyBankPressed() {
    GameStateController::Instance().ShowPiggyBank("btn_piggy_pressed");
}

void BtnIdleIncomePressed() {
    GameStateController::Instance().ShowIdleIncome("btn_idle_pressed");
}

} // namespace

void ScreenMainController::WhenCreated() {
    _view.btnSettings->OnClick(*this, BtnSettingsPressed);
    _view.btnMissions->OnClick(*this, BtnMissionsPressed);
    _view.btnChest->OnClick(*this, BtnFreeChestController::BtnPressed);
    _view.btnMoreCoins->OnClick(*this, BtnMoreCoinsPressed);
    _view.btnPiggyBank->button().OnClick(*this, BtnPiggyBankPressed);
    _view.btnIdleIncome->button().OnClick(*this, BtnIdleIncomePressed);
    // The index is captured by value, since the loop variable is gone by the time of a click.
    for (int index = 0; index < TabsCount; ++index)
        _view.tabBarButtons[index]->OnClick(*this, [this, index] { BtnTabPressed(index); });
}

void ScreenMainController::WhenEnabled() {
    // These three events share one method, so each listener names the tab whose badge it
    // refreshes.
    Listen(DataManager::OnPowerupsToVisitUpdated, [this] { UpdateTabBadge(Powerups); });
    Listen(DataManager::OnMasksToVisitUpdated, [this] { UpdateTabBadge(Masks); });
    Listen(DataManager::OnEventsToVisitUpdated, [this] { UpdateTabBadge(Events); });
    Listen(DataManager::OnFreeChestChanged, &ScreenMainController::UpdateChestBadge);
    Listen(DataManager::OnShieldsChanged, &ScreenMainController::UpdateChestBadge);
    Listen(DataManager::OnSkipitsChanged, &ScreenMainController::UpdateChestBadge);
    Listen(DataManager::OnPiggyBankCollected,
           [this] { _view.btnPiggyBank->UpdateWithValue(DataManager::Instance().piggyCoins()); });
    Listen(DataManager::OnIdleIncomeStateChanged, &ScreenMainController::UpdateIdleIncome);
    Listen(MissionsManager::OnCompletedMissionsChanged, &ScreenMainController::UpdateMissionsBadge);
    Listen(MissionsManager::OnMissionClaimed, &ScreenMainController::UpdateMissionsBadge);
    Listen(MissionsManager::OnRewardClaimed, &ScreenMainController::UpdateMissionsBadge);
}

void ScreenMainController::Initialize() {
    GameScreen::Initialize();
    // Taken before the tab is built, so that no press lands on a half-filled screen. The arrival
    // hands the lock on later.
    _arrivalTouches = GameStateController::Instance().LockTouches();

    DataManager& data = DataManager::Instance();
    data.UpdateShopItemsToVisit();
    UpdateChestBadge();
    UpdateMissionsBadge();
    // The count is refreshed before the badge, because UpdateTabBadge just reads it. Masks and
    // events keep the same order, and the events' status is brought up to date before their count.
    data.UpdatePowerupsToVisit();
    UpdateTabBadge(Powerups);
    data.UpdateMasksToVisit();
    UpdateTabBadge(Masks);
    UpdateEvents();
    data.UpdateEventsToVisit();
    UpdateTabBadge(Events);
    data.UpdateShopItemsToVisit();

    // This comes after the badges are set: opening Powerups or Masks clears that tab's badge, and
    // a later update could bring it back.
    SetActiveContent(data.activeTab);
    _view.userLevel->UpdateLevelProgress(data.animateProgress());
    // While the coins still have to be animated the button starts at the earlier count, and
    // ShowEventsAndAnimateContent moves it to the new one.
    _view.btnPiggyBank->UpdateWithValue(data.animatePiggyBank() ? data.piggyCoinsPrev() : data.piggyCoins());
    UpdateIdleIncome();
}

void ScreenMainController::EveryFrame() {
    // Chests are won and opened in popups, and no event tells of their count.
    const bool wasUnderPopup = std::exchange(_underPopup, GameStateController::Instance().hasScreenOverlay());
    // True in the one frame in which the overlay goes: the flag was set at the last check and is
    // clear now. The badge is thus not recomputed on every frame.
    if (wasUnderPopup && !_underPopup)
        UpdateChestBadge();
}

void ScreenMainController::UpdateEvents() {
    EventHolidayController::Instance().UpdateStatus();
    EventNewMasksController::Instance().UpdateStatus();
    EventMaskController::Instance().UpdateStatus();
    EventSeason::UpdateStatus();
    EventSculls::UpdateState();
    EventSnake::UpdateState();
}

void ScreenMainController::UpdateChestBadge() const {
    _view.btnChest->setBadgeValue(BtnFreeChestController::badgeValue());
}

void ScreenMainController::UpdateMissionsBadge() const {
    const MissionsManager& missions = MissionsManager::Instance();
    const int toClaim = missions.missionsToClaimCount();
    // Missions to claim outrank rewards: 3 missions and 2 rewards give 3, no missions and 2
    // rewards give -1, and neither gives 0.
    _view.btnMissions->setBadgeValue(toClaim > 0 ? toClaim : missions.unclaimedRewardsCount() > 0 ? -1 : 0);
}

void ScreenMainController::UpdateTabBadge(Tab tab) const {
    const DataManager& data = DataManager::Instance();
    // Any tab other than Powerups and Masks gets the events count, so Map or Arcade would show a
    // number that isn't theirs.
    _view.tabBarButtons[tab]->setBadgeValue(tab == Powerups ? data.highlightPowerups()
                                            : tab == Masks  ? data.highlightMasks()
                                                            : data.highlightEvents());
}

void ScreenMainController::UpdateIdleIncome() const {
    _view.btnIdleIncome->UpdateWithValue(DataManager::Instance().idleTime());
}

} // namespace quillrun
