#pragma once

#include "app/UI/Kit/Widget.h"
#include "app/UI/Shop/CellShop.h"

#include <array>

namespace quillrun {

class ButtonExt;
class TextLocalizable;

/// Counts down the timed offer of coins and chests on the button that opens it.
class OfferTimeController final : public Component {
public:
    OfferTimeController(ButtonExt& button, TextLocalizable& endsIn);

private:
    void WhenCreated() override;
    void WhenEnabled() override { Refresh(); }
    void WhenFocusChanges(bool focused) override;
    void EveryFrame() override;
    void Refresh();
    void Show();

    Ref<ButtonExt> _button;
    Ref<TextLocalizable> _endsIn;
    float _timeToEnd = 0;
    int _timeToEndInt = -1;
};

/// The older shop: masks, powerups, skipits and coins, each on a page of its own behind a tab. Skipits are
/// not offered, so their tab stays hidden.
class ShopPanelController final : public Component {
public:
    static constexpr int TabsCount = 4;

    struct View {
        std::array<Ref<ButtonExt>, TabsCount> tabs;
        std::array<Ref<Node>, TabsCount> panels;
        Ref<ButtonExt> specialOffer;
        /// The cells of the pages besides the masks, each filled once by its type.
        std::vector<std::pair<CellShopType, Ref<CellShop>>> cells;
    };

    explicit ShopPanelController(View view) : _view(view) {}

    void ActivateTab(int tabIndex);
    int activeTab() const { return _activeTab; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    View _view;
    int _activeTab = -1;
};

ShopPanelController& ShopPanelTemplate(Node& root);

} // namespace quillrun
