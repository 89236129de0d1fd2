#pragma once

#include "app/UI/Popups/DefaultPopupController.h"
#include "helpers/StoreManager/ProductId.h"

namespace quillrun {

class ButtonExt;
class ButtonExtIap;
class Image;
class TextLocalizable;
struct OfferData;

/// A bundle offer's running step in full: its perks, its discount, the time it has left and its price. An
/// offer whose look or state is missing closes the popup at once.
///
/// It comes in its own way: once the screen has dimmed, the pattern fades in, six parts fly in from
/// alternate sides (the discount, the title, the perks, the words and the figures of the time left, the
/// price), the picture springs up, and last of all the close button appears. It leaves the same way
/// backwards. It counts as shown from the moment it starts.
class PopupOfferController final : public DefaultPopupController {
public:
    enum class CloseAction { Close, Purchase };

    struct View {
        Ref<TextLocalizable> header;
        Ref<Image> pattern;
        Ref<Image> discountBackground;
        Ref<TextLocalizable> discount;
        Ref<Image> mainIcon;
        /// The first perk row; the others go beside it.
        Ref<Node> perk;
        /// The line of the time left: the words, then the time beside its clock.
        Ref<Node> ends;
        Ref<TextLocalizable> endsIn;
        Ref<TextLocalizable> time;
        Ref<ButtonExtIap> price;
        Ref<ButtonExt> close;
    };

    PopupOfferController(const PopupFrame& frame, View view, std::string offerName, std::string placement)
        : DefaultPopupController(frame), _view(view), _offerName(std::move(offerName)),
          _placement(std::move(placement)) {}

    /// Whether one is open; the data model holds back other offers meanwhile.
    static bool isShowing() { return _popupCounter > 0; }
    const std::string& popupOfferId() const { return _popupId; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
    void EveryStep() override;
    void PrepareToShow() override;
    void PrepareToHide() override;
    void Show() override;
    void Hide() override;
    void AfterHideAction() override;
    Routine ShowContent();
    Routine HideContent();
    /// Every row swings `overshoot` from its place away from its own side, then goes to `x` from its place on
    /// that side.
    void SlideElements(float overshoot, float x);
    void FadeCloseIcon(float alpha, float seconds);
    /// Keeps the line of the time left from putting its two parts back while they are away.
    void HoldTimeLine(bool held) const;

    bool SetupScreenData();
    void ShowTime();
    void ReportOffer(std::string_view action) const;
    void Purchased();

    View _view;
    std::string _offerName;
    std::string _placement;
    std::string _popupId;
    const OfferData* _offerData = nullptr;
    ProductId _productId = ProductId::Undefined;
    std::string _offerId;
    CloseAction _closeAction = CloseAction::Close;
    bool _counted = false;
    /// What flies in, in order, each from the other side than the last; and where each rests.
    std::vector<Ref<Node>> _elements;
    std::vector<float> _restX;
    float _width = 0;
    /// The entrance or the exit now playing.
    Job _sequence;
    bool _entered = false;
    static inline int _popupCounter = 0;
};

PopupOfferController& PopupOfferTemplate(Node& root, std::string_view offerName, std::string_view placement);

} // namespace quillrun
