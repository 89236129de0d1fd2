#include "app/UI/Shop/ShopPanelController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/Placement.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Localization/TextLocalizable.h"

#include <cmath>

namespace quillrun {
namespace {

constexpr int MasksTab = 0;
constexpr int SkipitsTab = 2;
/// The open tab shows its name beside its icon, and the others only their icons, so it takes this much more
/// room.
constexpr float OpenTabWeight = 2;

} // namespace

OfferTimeController::OfferTimeController(ButtonExt& button, TextLocalizable& endsIn)
    : _button(button), _endsIn(endsIn) {}

void OfferTimeController::WhenCreated() {
    _button->setBlinkAnimationEnabled(true);
}

void OfferTimeController::WhenFocusChanges(bool focused) {
    if (focused)
        Refresh();
}

void OfferTimeController::Refresh() {
    _timeToEnd = DataManager::Instance().OfferTimeRest();
    Show();
}

void OfferTimeController::EveryFrame() {
    if (_timeToEnd > 0 && (_timeToEnd -= Time::delta()) <= 0)
        _timeToEnd = DataManager::Instance().OfferTimeRest();
    Show();
    // An offer that has run out moves on.
    if (_timeToEndInt == 0)
        DataManager::Instance().UpdateLocalOfferState();
}

/// Rewritten only when the whole seconds change.
void OfferTimeController::Show() {
    const int whole = static_cast<int>(std::ceil(std::max(_timeToEnd, 0.0f)));
    if (std::exchange(_timeToEndInt, whole) == whole)
        return;
    ShowDuration(*_endsIn, whole);
}

void ShopPanelController::WhenCreated() {
    for (int index = 0; index < TabsCount; ++index)
        _view.tabs[static_cast<std::size_t>(index)]->OnClick(*this, [this, index] { ActivateTab(index); });
    _view.specialOffer->OnClick(
        *this, [] { GameStateController::Instance().ShowLocalOffer("shop", "btn_pressed"); });
    for (const auto& [type, cell] : _view.cells)
        cell->Initialize(type);
}

void ShopPanelController::WhenEnabled() {
    _view.tabs[SkipitsTab]->node().SetActive(false);
    // The offer's button goes with the time beside it.
    _view.specialOffer->node().parent()->SetActive(DataManager::Instance().localOfferEnabled());
    ActivateTab(MasksTab);
}

void ShopPanelController::ActivateTab(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= TabsCount)
        return;
    if (tabIndex == MasksTab)
        DataManager::Instance().UpdateMasksDiscounts();
    _activeTab = tabIndex;
    for (int index = 0; index < TabsCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const bool active = index == tabIndex;
        _view.panels[slot]->SetActive(active);
        _view.tabs[slot]->label()->node().SetActive(active);
        Placement::Expand(_view.tabs[slot]->node(), Axis::Horizontal, active ? OpenTabWeight : 1);
        _view.tabs[slot]->setState(active ? ButtonExtState::Disabled : ButtonExtState::Normal);
    }
    // A page of cells opens at its first, which lies at the right end in a right-to-left language.
    if (ScrollView* strip = _view.panels[static_cast<std::size_t>(tabIndex)]->Get<ScrollView>())
        if (const std::vector<Node*> cells = strip->content().children(); !cells.empty())
            strip->ScrollTo(*cells.front());
    GameStateController::Instance().UpdateActiveButton(false);
}

} // namespace quillrun
