#pragma once

#include "app/UI/Kit/Buttons/PriceCaption.h"
#include "engine/Scene/Component.h"
#include "helpers/StoreManager/ProductId.h"

namespace quillrun {

/// Shows a product's price in real money on the plain ButtonExt beside it.
class ButtonProductPrice final : public Component {
public:
    void Initialize(ProductId productId);
    /// Does nothing before Initialize, or without a button that has a caption.
    void UpdateProductPrice();

private:
    void WhenEnabled() override { UpdateProductPrice(); }
    void EveryFrame() override;

    bool hasCaption() const;

    Ref<ButtonExt> _buttonExt;
    ProductId _productId = ProductId::Undefined;
    PriceCaption _caption;
};

} // namespace quillrun
