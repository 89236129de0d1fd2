#pragma once

#include "app/UI/Popups/DefaultPopupController.h"
#include "helpers/StoreManager/ProductId.h"

namespace quillrun {

class ButtonExt;
class ButtonExtIap;
class TextLocalizable;

/// The timed offer of coins and chests that now and then comes along. Nothing completes a purchase in this
/// edition, so the price button only waits for a price.
class SpecialOfferController final : public DefaultPopupController {
public:
    enum class CloseAction { Close, Purchase };

    struct View {
        Ref<TextLocalizable> coinsValue;
        Ref<TextLocalizable> spinsValue;
        Ref<TextLocalizable> spinsCaption;
        Ref<TextLocalizable> endsIn;
        Ref<ButtonExtIap> price;
        Ref<ButtonExt> close;
    };

    SpecialOfferController(const PopupFrame& frame, View view, std::string placement)
        : DefaultPopupController(frame), _view(view), _placement(std::move(placement)) {}

private:
    std::string popupId() const override;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenFocusChanges(bool focused) override;
    void WhenDestroyed() override;
    void EveryFrame() override;
    void PrepareToShow() override;

    void UpdateTime();
    void ReportOffer(std::string_view action) const;
    void OnPurchased();
    Routine CloseAfterChests();

    View _view;
    std::string _placement;
    ProductId _prodId = ProductId::Undefined;
    std::string _offerId;
    float _timeToEnd = 0;
    int _timeToEndInt = -1;
    CloseAction _closeAction = CloseAction::Close;
};

SpecialOfferController& SpecialOfferTemplate(Node& root, std::string_view placement);

} // namespace quillrun
