/*
 * Runs two blocks of the shop. The product block either sells a product, whose price it reads from
 * DataManager, or shows a plain caption; while a product has no price, its button cycles through
 * dots and cannot be used. The offer block counts down by itself between readings of the time left
 * in DataManager. Once that time shows zero, it keeps asking DataManager to update the offer.
 */
#include "app/UI/Shop/ShopBlocks.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/Effects/StarsEffectController.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"

#include <cmath>

namespace quillrun {
namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.1f;
constexpr float DotsPerSecond = 3;
constexpr int BigDescriptionSize = 12;
constexpr int SmallDescriptionSize = 8;

} // namespace

void BlockIapController::WhenCreated() {
    _view.buttonBuy->OnClick(*this, &BlockIapController::BtnBuyPressed);
}

void BlockIapController::setBigDescription(bool big) {
    _view.description->UpdateDefaultFontSize(big ? BigDescriptionSize : SmallDescriptionSize);
}

// The sprite is set first, because the native size is taken from it.
void BlockIapController::setIcon(const Sprite& sprite) {
    _view.icon->setSprite(sprite);
    _view.icon->SetNativeSize();
}

void BlockIapController::UpdateButtonBuyWithProductId(ProductId productId) {
    _productId = productId;
    UpdateProductPrice();
}

// Also runs each time the block is enabled, so a price that came in meanwhile is picked up. With
// no product it returns at once, which leaves a caption set by UpdateButtonBuyWithLocalizableKey
// as it is.
void BlockIapController::UpdateProductPrice() {
    if (_productId == ProductId::Undefined)
        return;
    const DataManager& data = DataManager::Instance();
    _discountLevel = data.ProductOnSaleDiscountLevel(_productId);
    const std::string price = data.GetProductPrice(_productId, _discountLevel).value_or("");
    _hasPrice = !price.empty();
    const Ref<TextLocalizable> caption = _view.buttonBuy->label();
    // An earlier caption may have left its key here, and a price is plain text, so the key is
    // cleared before the text is set.
    caption->setLocalizableKey({});
    caption->setText(_hasPrice ? price : std::string(TimeValues[static_cast<std::size_t>(_timeIndex)]));
    if (_view.oldPrice) {
        // Level -1 asks for the price without a discount. At level 0 with prices 1.99 and 2.99,
        // the old price shows 2.99; at level -1, or when both prices read the same, it is hidden.
        const std::string undiscounted =
            _hasPrice && _discountLevel >= 0 ? data.GetProductPrice(_productId, -1).value_or("") : "";
        _view.oldPrice->setText(undiscounted);
        _view.oldPrice->node().SetActive(!undiscounted.empty() && undiscounted != price);
    }
    _view.buttonBuy->setAvailable(_hasPrice);
}

// Clearing the product is what protects the caption: neither the dots nor the next price update
// touches the button without one.
void BlockIapController::UpdateButtonBuyWithLocalizableKey(std::string_view key, bool disabled) {
    _productId = ProductId::Undefined;
    _hasPrice = false;
    _view.buttonBuy->setCaptionLocalizableKey(key);
    if (_view.oldPrice)
        _view.oldPrice->node().SetActive(false);
    _view.buttonBuy->setAvailable(!disabled);
}

// Moves only the dots. The price itself has to come through UpdateProductPrice, which sets
// _hasPrice and so ends the animation.
void BlockIapController::EveryFrame() {
    if (_productId == ProductId::Undefined || _hasPrice)
        return;
    _timeValue += Time::delta() * DotsPerSecond;
    // After 1.4 seconds the value is 4.2, which truncates to 4 and wraps to index 0, the empty
    // text.
    const int index = static_cast<int>(_timeValue) % static_cast<int>(TimeValues.size());
    if (std::exchange(_timeIndex, index) != index)
        _view.buttonBuy->label()->setText(std::string(TimeValues[static_cast<std::size_t>(index)]));
}

void BlockIapController::AnimateIcon() const {
    if (_view.effect)
        _view.effect->ActivateEmitter();
    if (!_view.icon)
        return;
    Node& icon = _view.icon->node();
    // A pulse may still be running, so it is stopped and the scale reset before the new one
    // starts. Otherwise the two would pull at the same scale.
    KillTweensOf(icon);
    icon.setScale(1);
    Sequence(Ease::Linear)
        .Append(Animate(icon).Scale(PulseScale, PulseSeconds))
        .Append(Animate(icon).Scale(1, PulseSeconds));
}

void BlockIapController::BtnBuyPressed() const {
    if (_btnPressedAction)
        _btnPressedAction(_shopResourceIndex);
}

void BlockOfferController::WhenStarted() {
    const DataManager& data = DataManager::Instance();
    _view.coinsValue->SetParams(data.localOfferCoins());
    _view.spinsValue->SetParams(data.localOfferSpins());
    _view.spins->setLocalizableKey(
        LocalizationManager::Instance().GetKeyWithPrefixForNumber("str.chest", data.localOfferSpins()));
}

// Refreshes here and on regained focus, because the local countdown moves only with frames and
// would miss time that passed in between.
void BlockOfferController::WhenEnabled() {
    Listen(DataManager::OnLocalOfferDisabled, &BlockOfferController::DisableButton);
    Refresh();
}

void BlockOfferController::WhenFocusChanges(bool focused) {
    if (focused)
        Refresh();
}

void BlockOfferController::Refresh() {
    _timeToEnd = DataManager::Instance().OfferTimeRest();
    Show(_timeToEnd);
}

void BlockOfferController::EveryFrame() {
    if (_timeToEnd > 0) {
        _timeToEnd -= Time::delta();
        // The local count may drift from the real one, so the end is checked with DataManager; if
        // time is left there, the countdown goes on from it.
        if (_timeToEnd <= 0)
            _timeToEnd = DataManager::Instance().OfferTimeRest();
        Show(_timeToEnd);
    }
    // An offer that has run out is moved on, frame after frame, until the data model has done so.
    if (_timeToEndInt == 0)
        DataManager::Instance().UpdateLocalOfferState();
}

/// Rewritten only when the whole seconds change.
void BlockOfferController::Show(float seconds) {
    // Rounding up keeps 0 for an offer that has really run out: 0.3 seconds still shows as 1.
    // Negative time counts as 0. The field starts at -1, which no result can equal, so the first
    // call always writes.
    const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
    if (std::exchange(_timeToEndInt, whole) == whole)
        return;
    ShowDuration(*_view.endsInTime, whole);
}

void BlockOfferController::DisableButton() const {
    _view.buttonBuy->setAvailable(false);
}

} // namespace quillrun
