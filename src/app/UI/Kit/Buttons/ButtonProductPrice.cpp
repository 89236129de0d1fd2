/*
 * Shows the undiscounted price on the ButtonExt of the same node. Initialize looks that button up,
 * and later refreshes and the per-frame dots first check hasCaption, which is false until a button
 * with a label was found.
 */
#include "app/UI/Kit/Buttons/ButtonProductPrice.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"

namespace quillrun {

void ButtonProductPrice::Initialize(ProductId productId) {
    _productId = productId;
    _buttonExt = node().Get<ButtonExt>();
    UpdateProductPrice();
}

void ButtonProductPrice::UpdateProductPrice() {
    if (hasCaption())
        _caption.Show(*_buttonExt,
                      DataManager::Instance().GetProductPrice(_productId, PurchaseOrder::NoDiscount));
}

void ButtonProductPrice::EveryFrame() {
    if (hasCaption())
        _caption.AnimateDots(*_buttonExt);
}

bool ButtonProductPrice::hasCaption() const {
    return _buttonExt && _buttonExt->label();
}

} // namespace quillrun
