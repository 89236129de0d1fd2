#pragma once

#include "app/UI/Kit/Widget.h"
#include "app/UI/Shop/CellShop.h"

#include <array>
#include <map>

namespace quillrun {

class ScrollView;

/// The older form of the shop's strip, as a tab screen: four sections, no skipits, and neither an entrance
/// nor a currency header. It builds its cells only when asked to.
class SubScreenShopController final : public Component {
public:
    static constexpr int TabsCount = 4;
    using CellTemplate = CellShop& (*)(Node&);

    struct View {
        Ref<ScrollView> strip;
        std::array<Ref<ButtonExt>, TabsCount> tabs;
        /// The types that have a template; the others get no cell.
        std::map<CellShopType, CellTemplate> templates;
        /// Builds the separator that follows each cell.
        Node& (*lineDelimiter)(Node& strip) = nullptr;
    };

    explicit SubScreenShopController(View view) : _view(std::move(view)) {}

    /// Builds the cells and opens the strip at what waits to be seen. Only the first call does anything.
    void Initialize();
    void ButtonTabPressed(int btnIndex);
    /// Brings the next cell that waits to be seen to the leading edge.
    void SelectNextHighlightedCell();
    /// The position of the content that brings the cell into view; 0 for a type without a cell.
    float CalculateContentOffsetX(CellShopType type, bool center) const;
    int activeTabIndex() const { return _activeTabIndex; }
    Ref<CellShop> cell(CellShopType type) const;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EveryFrame() override;

    void UpdateCells();
    void ScrollPositionChanged();
    void UpdateTabButtons(int activeTab);
    void ScrollTo(float offset, float seconds);
    void OfferPurchased(const std::string& offerId);
    void ProductPurchased(ProductId productId);
    /// Opens the prize wheel or a booster pack once no popup is left over the screen.
    Routine OpenWhenClear(bool chests);

    View _view;
    std::map<CellShopType, Ref<CellShop>> _cells;
    std::map<CellShopType, Ref<Node>> _lines;
    std::map<CellShopType, bool> _shown;
    std::vector<CellShopType> _highlightedCells;
    bool _initialized = false;
    int _activeTabIndex = -1;
    bool _ignoreScrollMoving = false;
};

SubScreenShopController& SubScreenShopTemplate(Node& root);

} // namespace quillrun
