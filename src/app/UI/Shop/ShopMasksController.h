#pragma once

#include "app/UI/Kit/Widget.h"

#include <string>

namespace quillrun {

class ButtonExt;
class ButtonExtIap;
class Image;
class ScrollView;
class StarsEffectController;
class TextLocalizable;
class UIMaskController;
struct MaskData;
struct OfferData;

/// A bundle offer in a small frame: its header, perks, discount, time left and price. The masks page keeps
/// one for the offer of every mask; an offer without a look or a state leaves the block hidden.
class BlockOfferBundleController final : public Component {
public:
    struct View {
        Ref<Image> border;
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> discount;
        Ref<TextLocalizable> timer;
        /// The first perk row, copied for the others.
        Ref<Node> perk;
        Ref<ButtonExtIap> price;
    };

    explicit BlockOfferBundleController(View view) : _view(view) {}

    void Initialize(std::string_view offerName);

private:
    void EveryStep() override;

    View _view;
    std::string _offerName;
    const OfferData* _offerData = nullptr;
};

/// What a mask card's button does.
enum class BlockMaskButtonAction : unsigned char { Disabled, Select, BuyCoins };

/// One mask on the masks page: its portrait, its features and one button, to wear it, to buy it for coins,
/// or to say how it is unlocked.
class BlockMaskController final : public Component {
public:
    struct View {
        Ref<TextLocalizable> header;
        /// Feature lines go in here.
        Ref<Node> description;
        Ref<UIMaskController> portrait;
        Ref<ButtonExt> button;
        Ref<Node> badge;
        Ref<TextLocalizable> timeLeft;
        Ref<StarsEffectController> effect;
    };

    explicit BlockMaskController(View view) : _view(view) {}

    /// Only the first call binds the card.
    void SetMaskData(const MaskData& mask);
    void UpdateButtonState();
    void BtnPressed();
    void PurchaseMask(int maskId, std::string_view purchaseType);

    bool isBadgeActive() const;
    BlockMaskButtonAction buttonAction() const { return _buttonAction; }
    const MaskData* maskData() const { return _maskData; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EveryFrame() override;
    void ShowTimeLeft(int seconds);

    View _view;
    const MaskData* _maskData = nullptr;
    BlockMaskButtonAction _buttonAction = BlockMaskButtonAction::Disabled;
    bool _temporaryUnlockedHoliday = false;
    bool _temporaryUnlockedEvent = false;
    int _timeRemainingSecs = -1;
};

/// The older shop's page of masks: a strip of every mask's card, which opens on the mask that is worn.
class ShopMasksController final : public Component {
public:
    struct View {
        Ref<ScrollView> strip;
        Ref<BlockOfferBundleController> blockOffer;
        /// One card for each mask of the shop's list, in its order.
        std::vector<Ref<BlockMaskController>> cards;
    };

    explicit ShopMasksController(View view) : _view(view) {}

    void UpdateMasks() const;
    const std::vector<Ref<BlockMaskController>>& cards() const { return _view.cards; }

private:
    void WhenCreated() override;
    void WhenEnabled() override { UpdateContent(); }
    void EveryFrame() override;
    void UpdateContent();

    View _view;
};

/// The masks page, as wide as its parent.
Widget<ShopMasksController> AddShopMasks(Node& parent);
/// The masks page in a frame of its own.
ShopMasksController& ShopMasksTemplate(Node& root);

} // namespace quillrun
