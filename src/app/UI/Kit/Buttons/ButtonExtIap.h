#pragma once

#include "app/UI/Kit/Buttons/Buttons.h"
#include "app/UI/Kit/Buttons/PriceCaption.h"
#include "helpers/StoreManager/PurchaseOrder.h"

namespace quillrun {

/// A button that shows a product's price in real money, and orders the product when it is pressed.
class ButtonExtIap final : public ButtonExt {
public:
    /// The view needs a caption. `fullPrice` shows what the product costs without its discount.
    ButtonExtIap(View view, Ref<Label> fullPrice)
        : ButtonExt(std::move(view)), _labelTextWithoutDiscount(fullPrice) {}

    /// Without a discount level, it takes that of a sale that is on.
    void Initialize(ProductId id, int discountLevel = PurchaseOrder::NoDiscount, std::string offerId = {});
    ProductId productId() const { return _order.productId; }
    /// While on, as at first, the button blinks exactly when there is a discount.
    void setControlBlinkAnimation(bool control) { _controlBlinkAnimation = control; }

    void BtnPressed();

private:
    void WhenCreated() override;
    void WhenEnabled() override { UpdatePrice(); }
    void EveryFrame() override { _caption.AnimateDots(*this); }

    void UpdatePrice();

    Ref<Label> _labelTextWithoutDiscount;
    bool _controlBlinkAnimation = true;
    PurchaseOrder _order;
    PriceCaption _caption;
};

Widget<ButtonExtIap> AddIapButton(Node& parent, std::string name, ButtonStyle style = ButtonStyle::Filled);

} // namespace quillrun
