#pragma once

#include "app/UI/Kit/Widget.h"
#include "helpers/StoreManager/ProductId.h"

#include <array>
#include <functional>

namespace quillrun {

class ButtonExt;
class Image;
class StarsEffectController;
class TextLocalizable;

/// A real-money product on a line of its own: a picture, a header and a description, and a buy button that
/// shows the price, or dots while the store has not told it.
class BlockIapController final : public Component {
public:
    struct View {
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> description;
        Ref<Image> icon;
        Ref<ButtonExt> buttonBuy;
        /// The price before the discount; optional.
        Ref<TextLocalizable> oldPrice;
        Ref<StarsEffectController> effect;
    };

    explicit BlockIapController(View view) : _view(view) {}

    Node& rectTransform() const { return node(); }
    Ref<TextLocalizable> header() const { return _view.header; }
    Ref<TextLocalizable> description() const { return _view.description; }
    Ref<ButtonExt> buttonBuy() const { return _view.buttonBuy; }
    void setBigDescription(bool big);
    /// Shown at its own size.
    void setIcon(const Sprite& sprite);
    int shopResourceIndex() const { return _shopResourceIndex; }
    void setShopResourceIndex(int index) { _shopResourceIndex = index; }
    /// Told the resource index when the buy button is pressed.
    void setBtnPressedAction(std::function<void(int)> action) { _btnPressedAction = std::move(action); }

    void UpdateProductPrice();
    /// A caption in place of a price: the block sells nothing then.
    void UpdateButtonBuyWithLocalizableKey(std::string_view key, bool disabled);
    void UpdateButtonBuyWithProductId(ProductId productId);
    void AnimateIcon() const;
    void BtnBuyPressed() const;

    ProductId productId() const { return _productId; }
    bool hasPrice() const { return _hasPrice; }

private:
    void WhenCreated() override;
    void WhenEnabled() override { UpdateProductPrice(); }
    void EveryFrame() override;

    View _view;
    /// The dots that stand for a price on its way, three steps a second.
    static constexpr std::array<std::string_view, 4> TimeValues{"", ".", "..", "..."};
    float _timeValue = 0;
    int _timeIndex = 0;
    bool _hasPrice = false;
    int _discountLevel = -1;
    ProductId _productId = ProductId::Undefined;
    int _shopResourceIndex = 0;
    std::function<void(int)> _btnPressedAction;
};

/// The timed offer of coins and chests: what it gives, the time it has left and its buy button, which turns
/// off when the offer ends.
class BlockOfferController final : public Component {
public:
    struct View {
        Ref<TextLocalizable> coinsValue;
        Ref<TextLocalizable> spinsValue;
        Ref<TextLocalizable> spins;
        Ref<TextLocalizable> endsInTime;
        Ref<ButtonExt> buttonBuy;
    };

    explicit BlockOfferController(View view) : _view(view) {}

    void DisableButton() const;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenFocusChanges(bool focused) override;
    void EveryFrame() override;
    void Refresh();
    void Show(float seconds);

    View _view;
    float _timeToEnd = 0;
    int _timeToEndInt = -1;
};

BlockIapController& BlockIapTemplate(Node& parent, std::string name);
BlockOfferController& BlockOfferTemplate(Node& parent);

} // namespace quillrun
