/*
 * Runs the shop popup: decides which cells show, where the strip opens, which tab is lit, and how
 * the popup comes and goes. PrepareToShow refreshes the cells and gathers those worth a visit,
 * Show picks a target and starts the entrance, and AfterShowAction aims again and lets the
 * gamepad's focus move the strip. Tabs and strip drive each other through CalculateContentOffsetX,
 * with _ignoreScrollMoving breaking the circle. Purchase and offer events lead to opening rewards
 * or to a refresh of the cells. During the entrance and the exit the rows live outside the panel,
 * and SeparateRows and UniteRows must bracket that time.
 */
#include "app/UI/Shop/PopupShopController.h"

#include "app/Data/DataManager.h"
#include "app/Offers/OffersController.h"
#include "app/Offers/OffersSettings.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/RtlMirror.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/Image.h"
#include "engine/UI/Layouts.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/SizeFitter.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"
#include "helpers/Gamepad/GamepadInput.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/MaxAnalytics/MaxAnalytics.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"

#include <algorithm>

namespace quillrun {
namespace {

using namespace PopupMotion;

// Indexed by tab, in the same order as TabsFirstCells; the names are also sent as tab_id in the
// analytics event.
constexpr std::array<std::string_view, PopupShopController::TabsCount> TabsNames{"offers", "skipits", "coins",
                                                                                 "shields", "boosters"};
// The sections must follow one another along the strip in this order, since ScrollPositionChanged
// searches the tabs from the last to the first and stops at the first one reached.
constexpr std::array<CellShopType, PopupShopController::TabsCount> TabsFirstCells{
    CellShopType::PiggyBank, CellShopType::Skipits, CellShopType::FreeCoins, CellShopType::FreeShield,
    CellShopType::FreeBooster};

/// The open tab shows its name beside its icon; all five fit within the panel of a screen 162 units wide.
constexpr Vec2 ActiveTabSize{54, 26};
constexpr Vec2 TabSize{19, 23};
constexpr float ScrollSeconds = 0.3f;

/// The entrance and the exit.
constexpr float DimOpacity = 0.6f;
constexpr float DimSeconds = 0.3f;
constexpr float TabBarSeconds = 0.2f;
constexpr float MaskFadeSeconds = 0.1f;

// Both ends count, and the test goes by the order of the enum, so the types of a range must stay
// next to each other there.
bool Within(CellShopType type, CellShopType first, CellShopType last) {
    return type >= first && type <= last;
}

} // namespace

// Types with a rule of their own are named in the switch. The rest fall to the default, where the
// coin packs share one remote setting and any other real type shows, while Undefined and Count do
// not.
bool PopupShopController::CellAvailable(CellShopType type) {
    const QvRemoteConfigValues& tuning = QvRemoteConfig::values();
    switch (type) {
    case CellShopType::SpecialOffer: return DataManager::Instance().localOfferEnabled();
    case CellShopType::BundleOfferNoAds:
    case CellShopType::BundleOfferAllMasks:
    case CellShopType::BundleOfferAllStages: return false;
    case CellShopType::BundleOfferBoosters:
        return OffersController::Instance().IsOfferAvailableForShop(OfferName::BoostersPacks);
    case CellShopType::DoubleCoins: return tuning.show_double_coins_in_shop;
    case CellShopType::RemoveAds: return tuning.show_no_ads_in_shop;
    default:
        if (Within(type, CellShopType::CoinsPack0, CellShopType::CoinsPack5))
            return tuning.show_iaps_coins_in_shop;
        return type > CellShopType::Undefined && type < CellShopType::Count;
    }
}

// Turns a tab into the cell its section starts with: 2 gives FreeCoins, while -1 or 5 gives
// Undefined, for which CalculateContentOffsetX answers with the start of the strip.
CellShopType PopupShopController::GetCellShopType(int tabIndex) {
    return tabIndex >= 0 && tabIndex < TabsCount ? TabsFirstCells[static_cast<std::size_t>(tabIndex)]
                                                 : CellShopType::Undefined;
}

void PopupShopController::WhenCreated() {
    _view.close->OnClick(*this, &PopupShopController::BtnClosePressed);
    // Each handler captures its index by value, so it still knows its own tab after the loop has
    // ended.
    for (int index = 0; index < TabsCount; ++index)
        _view.tabs[static_cast<std::size_t>(index)]->OnClick(*this,
                                                             [this, index] { ButtonTabPressed(index); });
    _view.strip->onScrolled.Subscribe(*this, [this] { ScrollPositionChanged(); });
}

void PopupShopController::WhenEnabled() {
    Listen(GameStateController::OnActiveButtonChanged, &PopupShopController::OnActiveButtonChanged);
    Listen(DataManager::OnLocalOfferDisabled, &PopupShopController::UpdateCells);
    Listen(DataManager::OnOfferPurchased, &PopupShopController::OfferPurchased);
    Listen(DataManager::OnProductPurchased, &PopupShopController::ProductPurchased);
    UpdateCells();
}

void PopupShopController::PrepareToShow() {
    // The exchange returns the old value, so the block runs only the first time the popup is
    // prepared; later calls go straight to the base class.
    if (!std::exchange(_initialized, true)) {
        DataManager& data = DataManager::Instance();
        const bool freeReward = data.dailyVideoCoinsAvailable() || data.dailyVideoBoosterAvailable() ||
                                data.dailyVideoShieldAvailable();
        // The opportunity is logged only when a free daily reward waits and the player has no
        // skipits left.
        if (freeReward && data.skipitsCount() <= 0)
            MaxAnalytics::LogEvent(MaxEvent::rewarded_ad_opportunity);

        UpdateCells();
        data.UpdateLocalOfferState();
        UpdateHighlightedCells();
        // The numbers are tab indices in the order of TabsNames: 2 coins, 3 shields, 4 boosters.
        // UpdateTabButtons clears a badge once its tab becomes the active one.
        const std::array<std::pair<int, bool>, 3> badges{std::pair(2, data.dailyVideoCoinsAvailable()),
                                                         std::pair(3, data.dailyVideoShieldAvailable()),
                                                         std::pair(4, data.dailyVideoBoosterAvailable())};
        for (const auto& [tab, available] : badges)
            _view.tabs[static_cast<std::size_t>(tab)]->setBadgeValue(available ? -1 : 0);
        MaxAnalytics::LogEvent(MaxEvent::game_shop_enter);
    }
    DefaultPopupController::PrepareToShow();
}

/// The strip is aimed once its cells have been laid out, in the frame in which the popup starts, and again
/// when its rows have flown back into the panel.
void PopupShopController::Show() {
    // The target is chosen once: the first cell of the requested tab, else the first highlighted
    // cell, which is then centred. With neither, _target stays Undefined and the strip opens at
    // its start. The flag has to be set before AimAtTarget, because ScrollPositionChanged does
    // nothing while it is false.
    if (!std::exchange(_aimed, true)) {
        if (_tabIndex >= 0) {
            _target = GetCellShopType(_tabIndex);
        } else if (!_highlightedCells.empty()) {
            _target = _highlightedCells.front();
            _highlightedCells.erase(_highlightedCells.begin());
            _centerTarget = true;
        }
        // The gamepad's first focus goes to the cell in view.
        for (const auto& [type, cell] : _view.cells)
            if (const Ref<ButtonExt> button = cell->button())
                button->setPriority(type == _target ? 2 : 1);
        AimAtTarget();
    }
    // The currency header waits at its offset until the end of the entrance, when SlideBlockHeader
    // brings it to 0.
    if (_blockHeader)
        _blockHeader->setAnchoredY(blockCurrencyOffset());
    // An earlier sequence is stopped first, so that two of them never move the same nodes.
    _sequence.Stop();
    _sequence = Run(ShowSequence());
}

// Does nothing while the rows are already out. An exit that cuts the entrance short thus keeps the
// sizes and rest positions measured at the start, instead of taking rows in mid-flight for rows at
// rest.
void PopupShopController::SeparateRows() {
    if (!_rowsTaken.empty())
        return;
    Node& panel = *_popupContent;
    // The layout is brought up to date first, since the panel's size and the places of the rows
    // are read from it.
    Layouts::RebuildNow(panel);
    _bgSizeTarget = panel.size();
    _bgSizeInit = {_screenWidth, LineHeight};
    if (!_rows)
        _rows = panel.parent()->AddChild("Rows");
    _rows->setPivot(panel.pivot());
    _rows->setSize(_bgSizeTarget);
    _rows->setLocalPosition(panel.localPosition());
    // With its rows gone, the panel must not be fitted to its contents, or the fitter would work
    // against the size that the animation sets.
    if (auto* fitter = panel.Get<SizeFitter>())
        fitter->setEnabled(false);
    // The list is copied because each SetParent below changes the panel's children.
    const std::vector<Node*> rows = panel.children();
    for (Node* row : rows) {
        row->SetParent(_rows, Keep::LocalPlacement);
        _rowsTaken.emplace_back(row);
    }
    _headerRestX = _view.header->localPosition().x;
    _tabBarRestY = _view.tabBar->localPosition().y;
}

// Puts the rows back in the order they were taken. Running tweens of the panel are ended before
// its full size is set, so that none overwrites it, and the fitter comes back on only when there
// are rows to fit again.
void PopupShopController::UniteRows() {
    if (_rowsTaken.empty())
        return;
    Node& panel = *_popupContent;
    Tweens::KillOf(panel.lifetime());
    panel.setSize(_bgSizeTarget);
    for (const Ref<Node>& row : std::exchange(_rowsTaken, {}))
        if (row)
            row->SetParent(panel, Keep::LocalPlacement);
    if (auto* fitter = panel.Get<SizeFitter>())
        fitter->setEnabled(true);
}

// Goes through -Bounce on the way to y. The entrance spends two thirds of the time getting there
// and one third settling at 0; the exit spends one third on the swing and two thirds on leaving.
void PopupShopController::SlideBlockHeader(float y, float outSeconds, float inSeconds) {
    if (!_blockHeader)
        return;
    Tweens::KillOf(_blockHeader->lifetime());
    Sequence(Ease::Linear)
        .Append(Animate(_blockHeader).AnchoredY(-Bounce, outSeconds))
        .Append(Animate(_blockHeader).AnchoredY(y, inSeconds));
}

// The dimming starts at once, the panel appears as a line after 0.2 s and begins to open at 0.3 s,
// when the dimming of 0.3 s is due to end. The header, the tab bar and the strip follow one
// BounceSeconds later.
Routine PopupShopController::ShowSequence() {
    const Ref<Node> panel = _popupContent;
    const Ref<Node> header = _view.header;
    const Ref<Node> tabBar = _view.tabBar;
    const Ref<Node> strip = _view.strip->node();
    // This must come first: it measures the panel sizes and rest positions that the lines below
    // start from.
    SeparateRows();
    panel->setSize(_bgSizeInit);
    panel->SetActive(false);
    header->setLocalX(_headerRestX + _screenWidth);
    tabBar->setLocalY(_tabBarRestY + tabBar->height());
    tabBar->SetActive(false);
    strip->SetActive(false);
    // The mask starts opaque, so that the strip is covered when it is switched on and then shows
    // through as the mask fades.
    _view.imageMask->setAlpha(1);
    _view.imageMask->node().SetActive(false);

    if (_screenMask)
        _screenMask->FadeIn(DimOpacity, DimSeconds);
    co_await Seconds(0.2f);
    panel->SetActive(true);
    co_await Seconds(0.1f);

    if (!_muteSound)
        GameStateController::PlayPopupSound();
    ResizePanel(_bgSizeTarget, _bgSizeTarget, SettleSeconds);
    co_await Seconds(BounceSeconds);

    Sequence(Ease::Linear)
        .Append(Animate(header).LocalX(_headerRestX - Bounce, BounceSeconds))
        .Append(Animate(header).LocalX(_headerRestX, SettleSeconds));
    tabBar->SetActive(true);
    Animate(tabBar).LocalY(_tabBarRestY, TabBarSeconds);
    strip->SetActive(true);
    _view.imageMask->node().SetActive(true);
    // The mask is switched off at the end of its fade and not left lying transparent over the
    // strip.
    Animate(_view.imageMask).Fade(0, MaskFadeSeconds).Linear().OnComplete([this] {
        _view.imageMask->node().SetActive(false);
    });
    co_await Seconds(0.09f);

    ReleaseTouches();
    // Together with the 0.09 s before it, this gives 0.29 s, longer than the tab bar's 0.2 s and
    // the mask's 0.1 s, so both have come to rest before the rows go back.
    co_await Seconds(0.2f);

    // The rows must be back in the panel before AfterShowAction, which rebuilds the layout and
    // aims the strip by it.
    UniteRows();
    SlideBlockHeader(0, 2 * BounceSeconds, BounceSeconds);
    // The buttons may have changed since the popup joined the stack.
    GameStateController::Instance().UpdateActiveButton();
    AfterShowAction();
}

// Touches are held for the whole exit, and an entrance still playing is stopped so that it cannot
// go on moving the rows.
void PopupShopController::Hide() {
    HoldTouches();
    _sequence.Stop();
    _sequence = Run(HideSequence());
}

Routine PopupShopController::HideSequence() {
    const Ref<Node> header = _view.header;
    const Ref<Node> tabBar = _view.tabBar;
    const Ref<Node> strip = _view.strip->node();
    SlideBlockHeader(blockCurrencyOffset(), BounceSeconds, 2 * BounceSeconds);
    if (_screenMask)
        _screenMask->FadeOut();
    // Measures the rows at rest if they are in the panel; if the entrance was cut short, they are
    // still out and the earlier values serve.
    SeparateRows();
    _view.imageMask->node().SetActive(true);
    _view.imageMask->setAlpha(0);
    // The strip is covered first, then strip and mask vanish together once the mask is opaque.
    Animate(_view.imageMask).Fade(1, MaskFadeSeconds).Linear().OnComplete([this, strip] {
        _view.imageMask->node().SetActive(false);
        strip->SetActive(false);
    });
    // Tweens left over from an interrupted entrance would pull the header back to its rest
    // position, so they are ended before it leaves; the tab bar is treated the same way.
    Tweens::KillOf(header.lifetime());
    Sequence(Ease::Linear)
        .Append(Animate(header).LocalX(_headerRestX - Bounce, BounceSeconds))
        .Append(Animate(header).LocalX(_headerRestX + _screenWidth, LeaveSeconds));
    Tweens::KillOf(tabBar.lifetime());
    Animate(tabBar).LocalY(_tabBarRestY + tabBar->height(), BounceSeconds).OnComplete([tabBar] {
        tabBar->SetActive(false);
    });
    co_await Seconds(BounceSeconds);

    if (!_muteSound)
        GameStateController::PlayPopupSound(HidePitch);
    ResizePanel(_bgSizeTarget, _bgSizeInit, LeaveSeconds);
    co_await Seconds(0.22f);
    _popupContent->SetActive(false);
    co_await Seconds(SettleSeconds);

    ReleaseTouches();
    // The closing work of the base class comes last, when nothing is left to play.
    AfterHideAction();
}

// Rebuilds the layout, because the offset is worked out from the places of the cells, and stops
// any glide that would carry the strip past it. The closing call lights the tab that matches the
// new position.
void PopupShopController::AimAtTarget() {
    Layouts::RebuildNow(node());
    _scrollOffset = CalculateContentOffsetX(_target, _centerTarget);
    _view.strip->StopMovement();
    _view.strip->content().setAnchoredPosition({_scrollOffset, 0});
    ScrollPositionChanged();
}

/// The piggy bank fills up once the shop is in view.
void PopupShopController::AfterShowAction() {
    DefaultPopupController::AfterShowAction();
    AimAtTarget();
    // Set only after the strip has been aimed. The focus change that UpdateActiveButton may cause
    // at the end of the entrance therefore does not scroll it.
    _open = true;
    if (const auto piggy = _view.cells.find(CellShopType::PiggyBank); piggy != _view.cells.end())
        piggy->second->Animate();
}

/// A cell is filled each time it turns visible, not on every refresh.
void PopupShopController::UpdateCells() {
    for (const auto& [type, cell] : _view.cells) {
        // A type not yet in _shown counts as hidden, so the first pass fills each available cell.
        // After that, a cell that stays visible is left alone, and one that was hidden and returns
        // is filled again.
        const bool wasShown = std::exchange(_shown[type], CellAvailable(type));
        const bool shown = _shown[type];
        cell->node().SetActive(shown);
        if (const auto line = _view.lines.find(type); line != _view.lines.end())
            line->second->SetActive(shown);
        if (shown && !wasShown)
            cell->Initialize(type);
    }
}

// The piggy bank goes to the front if it is to be animated and is not listed yet: a list of
// Skipits alone becomes PiggyBank, Skipits. Since Show takes the first entry, the strip then opens
// at the piggy bank.
void PopupShopController::UpdateHighlightedCells() {
    const DataManager& data = DataManager::Instance();
    const std::vector<CellShopType>& toVisit = data.shopItemsToVisit();
    _highlightedCells.insert(_highlightedCells.end(), toVisit.begin(), toVisit.end());
    if (data.animatePiggyBank() &&
        std::ranges::find(_highlightedCells, CellShopType::PiggyBank) == _highlightedCells.end())
        _highlightedCells.insert(_highlightedCells.begin(), CellShopType::PiggyBank);
}

// Works from where the cell stands now and how far it must move, so the answer holds at whatever
// position the strip happens to be. The result is clamped to the ends of the strip, and a cell
// near an end may thus stay short of the place asked for.
float PopupShopController::CalculateContentOffsetX(CellShopType type, bool center) const {
    const ScrollView& strip = *_view.strip;
    const Node& viewport = strip.node();
    const Node& content = strip.content();
    const bool rtl = RtlMirror::isRtl();
    const auto cell = _view.cells.find(type);
    const float viewWidth = viewport.width();
    // A missing or hidden cell gives the start of the strip. That is 0 from left to right; from
    // right to left, a view of 150 and content of 600 give -450.
    if (cell == _view.cells.end() || !cell->second->node().active())
        return strip.Clamped({rtl ? viewWidth - content.width() : 0, 0}).x;

    // Where the content would stand with the cell in the middle of the view, and how far its edge lies from
    // there.
    const Node& item = cell->second->node();
    // Positive when the cell lies to the right of the middle. With the content at 0 and the cell's
    // centre 200 to the right, the content has to move to -200.
    const float offCenter =
        viewport.toWorld().Unapply(item.worldRect().center()).x - viewport.rect().center().x;
    float offset = content.anchoredPosition().x - offCenter;
    // Moves the cell on from the middle to the leading edge. For a cell of 50 in a view of 150
    // that is another 50, so -200 becomes -250 from left to right and -150 from right to left.
    if (!center)
        offset += (rtl ? 1 : -1) * (viewWidth - item.width()) / 2;
    return strip.Clamped({offset, 0}).x;
}

void PopupShopController::ScrollPositionChanged() {
    // Skipped while ScrollTo moves the strip, or the tabs passed on the way would light up and be
    // logged one after another.
    if (_ignoreScrollMoving || !_aimed)
        return;
    _scrollOffset = _view.strip->content().anchoredPosition().x;
    const bool rtl = RtlMirror::isRtl();
    int active = 0;
    // From left to right the offset falls as the strip advances, so the last tab whose centred
    // position has been reached wins. With tabs 1 to 4 at -100, -250, -400 and -500, an offset of
    // -260 gives tab 2. Tab 0 needs no test, being what remains.
    for (int tab = TabsCount - 1; tab > 0; --tab) {
        const float offset = CalculateContentOffsetX(GetCellShopType(tab), true);
        if (rtl ? _scrollOffset >= offset : _scrollOffset <= offset) {
            active = tab;
            break;
        }
    }
    UpdateTabButtons(active);
}

// Returns early for the tab already active, so the many calls during a scroll log the event and
// resize the buttons only when the tab changes.
void PopupShopController::UpdateTabButtons(int activeTab) {
    if (activeTab < 0 || activeTab >= TabsCount || activeTab == _activeTabIndex)
        return;
    _activeTabIndex = activeTab;
    _view.tabs[static_cast<std::size_t>(activeTab)]->setBadgeValue(0);
    DataManager::Instance().LogFirebaseEvent("open_tab_shop",
                                             {{"tab_id", TabsNames[static_cast<std::size_t>(activeTab)]}});
    for (int index = 0; index < TabsCount; ++index) {
        ButtonExt& tab = *_view.tabs[static_cast<std::size_t>(index)];
        const bool active = index == activeTab;
        // The active tab is disabled, as it has nowhere to lead, and it alone shows its label and
        // takes the wider size.
        tab.setState(active ? ButtonExtState::Disabled : ButtonExtState::Normal);
        tab.label()->node().SetActive(active);
        tab.node().setSize(active ? ActiveTabSize : TabSize);
    }
}

void PopupShopController::ButtonTabPressed(int btnIndex) {
    // The tab is lit here directly, since ScrollPositionChanged is silent while the strip glides
    // to the section.
    UpdateTabButtons(btnIndex);
    const CellShopType first = GetCellShopType(btnIndex);
    ScrollTo(CalculateContentOffsetX(first, false));
    for (const auto& [type, cell] : _view.cells)
        if (const Ref<ButtonExt> button = cell->button())
            button->setPriority(type == first ? 2 : 1);
    // Comes after the priorities are set, so that the choice of the active button can take them
    // into account.
    GameStateController::Instance().UpdateActiveButton(false);
}

// A new scroll replaces the one under way, and the tabs follow the strip again once the tween has
// completed.
void PopupShopController::ScrollTo(float offset) {
    _ignoreScrollMoving = true;
    _scrollOffset = offset;
    ScrollView& strip = *_view.strip;
    strip.StopMovement();
    KillTweensOf(strip.content());
    Animate(strip.content()).AnchoredX(offset, ScrollSeconds).OnComplete([this] {
        _ignoreScrollMoving = false;
    });
}

// Centres the cell whose own button has the focus, compared by address. Buttons outside the
// visible cells, such as the tabs, leave the strip where it is.
void PopupShopController::OnActiveButtonChanged(ButtonExt& button) {
    if (!_open)
        return;
    for (const auto& [type, cell] : _view.cells)
        if (cell->button() && cell->button().get() == &button && cell->node().active())
            return ScrollTo(CalculateContentOffsetX(type, true));
}

/// Without a gamepad, the cells out of sight are hidden. A gamepad moves the focus to any of them, so then
/// they all show.
void PopupShopController::EveryFrame() {
    CullCells();
}

// Switches only the content of a cell. Its node stays active and keeps its place in the layout,
// which CalculateContentOffsetX relies on. Touching edges count as in sight: in a view from 0 to
// 150, a cell starting at 150 shows and one starting at 151 does not.
void PopupShopController::CullCells() const {
    const bool all = GamepadInput::Instance().connected();
    const Rect view = _view.strip->node().worldRect();
    for (const auto& [type, cell] : _view.cells) {
        if (!cell->node().active())
            continue;
        const Rect box = cell->node().worldRect();
        cell->content().SetActive(all || (box.max().x >= view.min().x && box.min().x <= view.max().x));
    }
}

// Only these three offers matter here; any other id changes nothing. For them the cells are
// refreshed whether or not a booster pack was waiting to be opened.
void PopupShopController::OfferPurchased(const std::string& offerId) {
    if (offerId != "zemra.ism.bofr0" && offerId != "zemra.ism.bofr1" && offerId != "zemra.ism.bofr2")
        return;
    if (DataManager::Instance().hasBoosterPackToOpen())
        GameStateController::Instance().OpenBoosterPack("bundle_purchased");
    UpdateCells();
}

void PopupShopController::ProductPurchased(ProductId productId) {
    DataManager& data = DataManager::Instance();
    GameStateController& shell = GameStateController::Instance();
    const int id = static_cast<int>(productId);
    // CoinsPack0 to CoinsPack2 and the special offer end here, with a chest opened if one is
    // waiting. CoinsPack3 fits neither range and goes on to the refresh at the end.
    if ((id >= static_cast<int>(ProductId::CoinsPack0) && id <= static_cast<int>(ProductId::CoinsPack2)) ||
        productId == ProductId::SpecialOffer) {
        if (data.hasChestsToOpen()) {
            shell.OpenChest("offer_purchased", "shop_screen", data.chestsCount());
        }
        return;
    }
    // These three packs likewise return without a refresh, after opening a booster pack if there
    // is one to open.
    if (id >= static_cast<int>(ProductId::BoosterPack0) && id <= static_cast<int>(ProductId::BoosterPack2)) {
        if (data.hasBoosterPackToOpen()) {
            shell.OpenBoosterPack("pack_purchased");
        }
        return;
    }
    UpdateCells();
}

} // namespace quillrun
