/*
 * Keeps a purchase order and derives from it the price caption, the full price beside it and the
 * blinking. Initialize stores the order, enabling the button refreshes the prices, and a press
 * sends the order as last stored.
 */
#include "app/UI/Kit/Buttons/ButtonExtIap.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Pictures.h"
#include "app/UI/Kit/Texts.h"

namespace quillrun {

void ButtonExtIap::Initialize(ProductId id, int discountLevel, std::string offerId) {
    const DataManager& data = DataManager::Instance();
    // A level of 0 or more given by the caller stands even when a sale is on.
    if (discountLevel < 0 && data.IsProductOnSale(id))
        discountLevel = data.ProductOnSaleDiscountLevel(id);
    _order = {.productId = id, .discountLevel = discountLevel, .offerId = std::move(offerId)};
    UpdatePrice();
}

void ButtonExtIap::BtnPressed() {
    // Without a price in the caption, a press orders nothing.
    if (_caption.hasPrice())
        DataManager::Instance().PurchaseProduct(_order);
}

void ButtonExtIap::WhenCreated() {
    ButtonExt::WhenCreated();
    OnClick(*this, &ButtonExtIap::BtnPressed);
}

void ButtonExtIap::UpdatePrice() {
    // Stays empty for a purchased product, a missing price or equal prices, and that emptiness
    // both hides the label and stops the blinking. With "1.99" against "3.99" it becomes "3.99".
    std::string fullPrice;
    if (_order.productId == ProductId::Undefined) {
        _caption.ShowPurchased(*this);
    } else {
        const DataManager& data = DataManager::Instance();
        const auto price = data.GetProductPrice(_order.productId, _order.discountLevel);
        const auto undiscounted = data.GetProductPrice(_order.productId, PurchaseOrder::NoDiscount);
        _caption.Show(*this, price);
        if (_caption.hasPrice() && undiscounted != price)
            fullPrice = undiscounted.value_or("");
    }
    if (_labelTextWithoutDiscount) {
        _labelTextWithoutDiscount->setText(fullPrice);
        _labelTextWithoutDiscount->node().SetActive(!fullPrice.empty());
    }
    if (_controlBlinkAnimation)
        setBlinkAnimationEnabled(!fullPrice.empty());
}

Widget<ButtonExtIap> AddIapButton(Node& parent, std::string name, ButtonStyle style) {
    constexpr float FullPriceRise = 7;
    const ButtonExt::View view = BuildButton(parent, std::move(name), {style});
    Node& button = view.button->node();
    const auto fullPrice = AddText(button).Pin(At::Top, 0, FullPriceRise).Outlined().Hidden();
    AddSolid(fullPrice, Palette::Epic).Fill(Padding::Symmetric(-1, fullPrice.node().height() / 2 - 0.5f));
    return button.Add<ButtonExtIap>(view, fullPrice);
}

} // namespace quillrun
