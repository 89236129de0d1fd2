/*
 * Runs a sideways strip of shop cells and the tabs that follow it. Initialize builds the cells
 * from the View's templates, UpdateCells decides which are shown, and the strip opens at the first
 * highlighted cell. Scrolling picks the tab and pressing a tab scrolls the strip, while
 * _ignoreScrollMoving keeps the second from setting off the first. Purchase events refresh the
 * cells or open what was bought. Until Initialize has run there are no cells, so refreshes and
 * scroll events change nothing.
 */
#include "app/UI/Shop/SubScreenShopController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Shell/GameStateController.h"
#include "app/UI/Shop/PopupShopController.h"
#include "engine/UI/Layouts.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/MaxAnalytics/MaxAnalytics.h"

#include <algorithm>

namespace quillrun {
namespace {

// Indexed by tab, like TabsFirstCells and the View's tabs, so their orders must match. The names
// go out as tab_id in the analytics event.
constexpr std::array<std::string_view, SubScreenShopController::TabsCount> TabsNames{"offers", "skipits",
                                                                                     "coins", "boosters"};
/// Undefined stands for the start of the strip.
constexpr std::array<CellShopType, SubScreenShopController::TabsCount> TabsFirstCells{
    CellShopType::Undefined, CellShopType::Skipits, CellShopType::FreeCoins, CellShopType::FreeBooster};
constexpr int SkipitsTab = 1;
constexpr float ActiveTabWidth = 54;
constexpr float TabWidth = 30;
constexpr float TabSeconds = 0.3f;
constexpr float HighlightSeconds = 0.6f;

/// Skipits are not offered here.
bool Available(CellShopType type) {
    // Shuts out the run of enum values from Skipits to SkipitsPack3, both ends included. Cells of
    // these types may still be built, but UpdateCells leaves them hidden and unfilled.
    return (type < CellShopType::Skipits || type > CellShopType::SkipitsPack3) &&
           PopupShopController::CellAvailable(type);
}

} // namespace

void SubScreenShopController::WhenCreated() {
    for (int index = 0; index < TabsCount; ++index)
        _view.tabs[static_cast<std::size_t>(index)]->OnClick(*this,
                                                             [this, index] { ButtonTabPressed(index); });
    // The tab keeps its index while hidden, so the sections after it need no renumbering.
    _view.tabs[SkipitsTab]->node().SetActive(false);
    _view.strip->onScrolled.Subscribe(*this, [this] { ScrollPositionChanged(); });
}

void SubScreenShopController::WhenEnabled() {
    Listen(DataManager::OnLocalOfferDisabled, &SubScreenShopController::UpdateCells);
    Listen(DataManager::OnOfferPurchased, &SubScreenShopController::OfferPurchased);
    Listen(DataManager::OnProductPurchased, &SubScreenShopController::ProductPurchased);
    UpdateCells();
}

Ref<CellShop> SubScreenShopController::cell(CellShopType type) const {
    const auto found = _cells.find(type);
    return found != _cells.end() ? found->second : Ref<CellShop>();
}

void SubScreenShopController::Initialize() {
    if (std::exchange(_initialized, true))
        return;
    Node& strip = _view.strip->content();
    // The order of the enum becomes the order of the strip, and each line is added right after its
    // cell.
    for (int value = static_cast<int>(CellShopType::First); value < static_cast<int>(CellShopType::Count);
         ++value) {
        const auto type = static_cast<CellShopType>(value);
        const auto build = _view.templates.find(type);
        if (build == _view.templates.end())
            continue;
        CellShop& made = build->second(strip);
        // Starts hidden to match the false that _shown gives a new type, so UpdateCells sees the
        // first showing as a change and fills the cell.
        made.node().SetActive(false);
        _cells.emplace(type, made);
        if (_view.lineDelimiter)
            _lines.emplace(type, _view.lineDelimiter(strip));
    }

    DataManager& data = DataManager::Instance();
    if ((data.dailyVideoCoinsAvailable() || data.dailyVideoBoosterAvailable()) && data.skipitsCount() <= 0)
        MaxAnalytics::LogEvent(MaxEvent::rewarded_ad_opportunity);
    _highlightedCells = data.shopItemsToVisit();
    if (_highlightedCells.empty())
        _highlightedCells = data.CalculateHighlightedShopItems();
    // An animated piggy bank goes to the front, unless it is already in the list, where it keeps
    // its place.
    if (data.animatePiggyBank() &&
        std::ranges::find(_highlightedCells, CellShopType::PiggyBank) == _highlightedCells.end())
        _highlightedCells.insert(_highlightedCells.begin(), CellShopType::PiggyBank);

    UpdateCells();
    // CalculateContentOffsetX reads world rectangles, so the cells must be shown and laid out
    // before it runs.
    Layouts::RebuildNow(node());
    data.UpdateLocalOfferState();
    CellShopType target = CellShopType::Undefined;
    if (!_highlightedCells.empty()) {
        target = _highlightedCells.front();
        // Taken off the list, so SelectNextHighlightedCell goes on to the one after it.
        _highlightedCells.erase(_highlightedCells.begin());
    }
    _view.strip->StopMovement();
    _view.strip->content().setAnchoredPosition({CalculateContentOffsetX(target, false), 0});
    ScrollPositionChanged();
}

/// A cell is filled each time it turns visible, not on every refresh.
void SubScreenShopController::UpdateCells() {
    for (const auto& [type, made] : _cells) {
        const bool wasShown = std::exchange(_shown[type], Available(type));
        const bool shown = _shown[type];
        made->node().SetActive(shown);
        if (const auto line = _lines.find(type); line != _lines.end())
            line->second->SetActive(shown);
        if (shown && !wasShown)
            made->Initialize(type);
    }
}

/// Read left to right only, as the older strip was.
float SubScreenShopController::CalculateContentOffsetX(CellShopType type, bool center) const {
    const ScrollView& strip = *_view.strip;
    const Ref<CellShop> made = cell(type);
    if (!made || !made->node().active())
        return 0;
    const Node& viewport = strip.node();
    const Node& item = made->node();
    // Where the content would stand with the cell in the middle of the view, and then at its leading edge.
    const float offCenter =
        viewport.toWorld().Unapply(item.worldRect().center()).x - viewport.rect().center().x;
    // With the content at 0, a cell whose center lies 130 to the right of the view's center needs
    // the content at -130. To reach the leading edge in a view 200 wide, a cell 60 wide takes off
    // another 70, which gives -200. The clamp then holds the result to the strip's limits, so a
    // cell near the end may stop short of the edge.
    float offset = strip.content().anchoredPosition().x - offCenter;
    if (!center)
        offset -= (viewport.width() - item.width()) / 2;
    return strip.Clamped({offset, 0}).x;
}

void SubScreenShopController::ScrollPositionChanged() {
    if (_ignoreScrollMoving || !_initialized)
        return;
    const float position = _view.strip->content().anchoredPosition().x;
    int active = 0;
    // The content moves towards negative x as the strip advances, so a section is reached once the
    // position is at or below the offset that centers its first cell. With FreeCoins centered at
    // -300 and FreeBooster at -700, a position of -500 gives tab 2 and -750 gives tab 3.
    if (position <= CalculateContentOffsetX(CellShopType::FreeBooster, true))
        active = 3;
    else if (position <= CalculateContentOffsetX(CellShopType::FreeCoins, true))
        active = 2;
    // Scroll events within one section stop here; otherwise each would log the tab again.
    if (active != _activeTabIndex)
        UpdateTabButtons(active);
}

void SubScreenShopController::UpdateTabButtons(int activeTab) {
    _activeTabIndex = activeTab;
    if (activeTab >= 0 && activeTab < TabsCount)
        DataManager::Instance().LogFirebaseEvent(
            "open_tab_shop", {{"tab_id", TabsNames[static_cast<std::size_t>(activeTab)]}});
    for (int index = 0; index < TabsCount; ++index) {
        ButtonExt& tab = *_view.tabs[static_cast<std::size_t>(index)];
        const bool active = index == activeTab;
        tab.setState(active ? ButtonExtState::Disabled : ButtonExtState::Normal);
        if (tab.label())
            tab.label()->node().SetActive(active);
        tab.node().setWidth(active ? ActiveTabWidth : TabWidth);
    }
}

void SubScreenShopController::ButtonTabPressed(int btnIndex) {
    if (btnIndex < 0 || btnIndex >= TabsCount)
        return;
    _view.strip->StopMovement();
    UpdateTabButtons(btnIndex);
    ScrollTo(CalculateContentOffsetX(TabsFirstCells[static_cast<std::size_t>(btnIndex)], false), TabSeconds);
}

void SubScreenShopController::SelectNextHighlightedCell() {
    // An empty list is worked out anew, so repeated calls can go round the highlighted cells
    // again.
    if (_highlightedCells.empty())
        _highlightedCells = DataManager::Instance().CalculateHighlightedShopItems();
    if (_highlightedCells.empty())
        return;
    _view.strip->StopMovement();
    const CellShopType next = _highlightedCells.front();
    _highlightedCells.erase(_highlightedCells.begin());
    ScrollTo(CalculateContentOffsetX(next, false), HighlightSeconds);
}

void SubScreenShopController::ScrollTo(float offset, float seconds) {
    // Without this, the scroll events on the way would switch the tabs at each section passed.
    _ignoreScrollMoving = true;
    Node& content = _view.strip->content();
    // Drops a tween still running on the content, so that two do not pull it to different offsets.
    KillTweensOf(content);
    Animate(content).AnchoredX(offset, seconds).OnComplete([this] { _ignoreScrollMoving = false; });
}

/// The cells out of sight are hidden, whatever the gamepad.
void SubScreenShopController::EveryFrame() {
    const Rect view = _view.strip->node().worldRect();
    for (const auto& [type, made] : _cells) {
        if (!made->node().active())
            continue;
        const Rect box = made->node().worldRect();
        // Only the content is hidden. The node stays active, so it keeps its place in the layout
        // and CalculateContentOffsetX can still aim at it.
        made->content().SetActive(box.max().x >= view.min().x && box.min().x <= view.max().x);
    }
}

void SubScreenShopController::OfferPurchased(const std::string& offerId) {
    if (offerId != "zemra.ism.bofr0" && offerId != "zemra.ism.bofr1" && offerId != "zemra.ism.bofr2")
        return;
    if (DataManager::Instance().hasBoosterPackToOpen())
        GameStateController::Instance().OpenBoosterPack("bundle_purchased");
    UpdateCells();
}

void SubScreenShopController::ProductPurchased(ProductId productId) {
    const int id = static_cast<int>(productId);
    // The range tests here and below rely on the packs of a kind having consecutive ids.
    if ((id >= static_cast<int>(ProductId::CoinsPack0) && id <= static_cast<int>(ProductId::CoinsPack2)) ||
        productId == ProductId::SpecialOffer) {
        Run(OpenWhenClear(true));
        return;
    }
    if (id >= static_cast<int>(ProductId::BoosterPack0) && id <= static_cast<int>(ProductId::BoosterPack2)) {
        Run(OpenWhenClear(false));
        return;
    }
    UpdateCells();
}

Routine SubScreenShopController::OpenWhenClear(bool chests) {
    GameStateController& shell = GameStateController::Instance();
    while (shell.hasScreenOverlay())
        co_await EndOfFrame();
    // What there is to open is read only after the wait, because it may have changed in the
    // meantime.
    DataManager& data = DataManager::Instance();
    if (chests && data.hasChestsToOpen()) {
        shell.OpenChest("offer_purchased", "shop_screen", data.chestsCount());
    } else if (!chests && data.hasBoosterPackToOpen()) {
        shell.OpenBoosterPack("pack_purchased");
    }
}

} // namespace quillrun
