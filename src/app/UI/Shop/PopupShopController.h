#pragma once

#include "app/UI/Popups/DefaultPopupController.h"
#include "app/UI/Shop/CellShop.h"

#include <array>
#include <map>

namespace quillrun {

class Image;
class ScrollView;

/// The shop: every item on one strip that scrolls sideways, in five sections. The tab bar jumps to a section
/// and follows the strip as it moves. The cells are filled each time they turn visible.
///
/// It comes in its own way: the panel opens out of a line, the header strip slides in from the side, the tab
/// bar drops down beneath it and the strip fades up; the currency header follows last. It leaves backwards.
class PopupShopController final : public DefaultPopupController {
public:
    static constexpr int TabsCount = 5;

    struct View {
        Ref<ScrollView> strip;
        std::array<Ref<ButtonExt>, TabsCount> tabs;
        Ref<ButtonExt> close;
        /// The title and close button, which slide in from the side.
        Ref<Node> header;
        Ref<Node> tabBar;
        /// Laid over the strip, to fade it in and out.
        Ref<Image> imageMask;
        /// Every cell by its type, each with the separator that follows it.
        std::map<CellShopType, Ref<CellShop>> cells;
        std::map<CellShopType, Ref<Node>> lines;
    };

    /// A negative tab opens the strip at whatever waits to be seen.
    PopupShopController(const PopupFrame& frame, View view, int tabIndex)
        : DefaultPopupController(frame), _view(std::move(view)), _tabIndex(tabIndex) {}

    /// Whether the strip shows a cell of this type now.
    static bool CellAvailable(CellShopType type);
    /// The first cell of a tab; Undefined outside the tabs.
    static CellShopType GetCellShopType(int tabIndex);

    /// The position of the strip's content that brings the cell into view: in the middle, or at the leading
    /// edge.
    float CalculateContentOffsetX(CellShopType type, bool center) const;
    int activeTabIndex() const { return _activeTabIndex; }
    void ButtonTabPressed(int btnIndex);

private:
    std::string popupId() const override { return "shop"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void WhenEnabled() override;
    void EveryFrame() override;
    void PrepareToShow() override;
    void Show() override;
    void Hide() override;
    void AfterShowAction() override;
    Routine ShowSequence();
    Routine HideSequence();
    /// Takes the rows out of the panel while it opens or closes, so that its layout leaves them be.
    void SeparateRows();
    void UniteRows();
    void SlideBlockHeader(float y, float outSeconds, float inSeconds);

    void UpdateCells();
    void UpdateHighlightedCells();
    void UpdateTabButtons(int activeTab);
    void ScrollPositionChanged();
    void ScrollTo(float offset);
    void AimAtTarget();
    void OnActiveButtonChanged(ButtonExt& button);
    void OfferPurchased(const std::string& offerId);
    void ProductPurchased(ProductId productId);
    void CullCells() const;

    View _view;
    int _tabIndex;
    std::vector<CellShopType> _highlightedCells;
    /// The cells that the last refresh showed.
    std::map<CellShopType, bool> _shown;
    bool _initialized = false;
    bool _aimed = false;
    /// Once it has played its entrance, the strip follows the gamepad's focus.
    bool _open = false;
    /// Where the strip opens.
    CellShopType _target = CellShopType::Undefined;
    bool _centerTarget = false;
    float _scrollOffset = 0;
    int _activeTabIndex = -1;
    /// While the popup moves the strip itself, the tabs do not follow it.
    bool _ignoreScrollMoving = false;
    /// The rows while they are out of the panel, and where they rest.
    Ref<Node> _rows;
    std::vector<Ref<Node>> _rowsTaken;
    Vec2 _bgSizeInit;
    Vec2 _bgSizeTarget;
    float _headerRestX = 0;
    float _tabBarRestY = 0;
    Job _sequence;
};

PopupShopController& PopupShopTemplate(Node& root, int tabIndex);

} // namespace quillrun
